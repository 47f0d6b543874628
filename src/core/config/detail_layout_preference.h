#pragma once

#include "core/models/detail_layout.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

namespace velmora {

class PreferencesStore;

// The look a page opens in when it has none of its own. Lives for the whole
// run; shared by every open book.
class DetailLayoutPreference : public QObject {
    Q_OBJECT
public:
    static constexpr char kKey[] = "detail_layout_default";

    // Without a store every page opens as a letter and nothing can be set.
    explicit DetailLayoutPreference(PreferencesStore* store, QObject* parent = nullptr);

    // Nothing until the stored value has been read.
    [[nodiscard]] std::optional<DetailLayout> layout() const { return m_layout; }
    // Reads the stored value; anything but "album" or "letter" reads as letter.
    [[nodiscard]] QCoro::Task<> load();
    // Waits for the read, then stores the layout. A failed write leaves the
    // value as it was and propagates.
    [[nodiscard]] QCoro::Task<> setDefaultLayout(DetailLayout layout);

Q_SIGNALS:
    void changed();

private:
    QPointer<PreferencesStore> m_store;
    std::optional<DetailLayout> m_layout;
    bool m_loading = false;
};

} // namespace velmora
