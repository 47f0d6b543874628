#pragma once

#include <QString>

namespace velmora {

// Deletes leftover export files ("velmora_export_*" directly inside
// supportDirectory/export_scratch) and answers how many went. Sub-folders and
// other files stay; a file that cannot be deleted is skipped. No folder: 0.
// Throws AppError when the folder exists but cannot be listed.
int sweepExportScratch(const QString& supportDirectory);

inline constexpr char kExportScratchFolder[] = "export_scratch";
inline constexpr char kExportScratchPrefix[] = "velmora_export_";

} // namespace velmora
