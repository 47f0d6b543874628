#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <optional>

// Taken-at time and pixel size of photo files, read straight from their
// headers. No reader throws: unreadable data gives no date or a 0 x 0 size.
// The Sync forms block and are meant for background workers; the others run
// the same code on a worker thread.
namespace velmora {

inline constexpr qsizetype kExifReadWindow = 131072;
inline constexpr int kMinimumPlausibleYear = 1990;

// JPEG, bare TIFF, or a whole HEIF file (its Exif item); the other forms
// read HEIF by its content too, whatever the file's name.
[[nodiscard]] std::optional<QDateTime> readExifTakenAtFromBytes(const QByteArray& bytes);
[[nodiscard]] std::optional<QDateTime> readExifTakenAtSync(const QString& path);
[[nodiscard]] QCoro::Task<std::optional<QDateTime>> readExifTakenAt(QString path);

// The EXIF date, else the device-reported date, when of 1990 or later; else the fallback.
[[nodiscard]] QDateTime resolvePhotoTakenAt(const QDateTime& fallback,
    const std::optional<QDateTime>& deviceTakenAt = std::nullopt,
    const std::optional<QDateTime>& exifTakenAt = std::nullopt);

// Size as shown upright; HEIF goes by the file name's extension.
[[nodiscard]] QSize resolvePhotoPixelSizeSync(const QString& path);
[[nodiscard]] QCoro::Task<QSize> resolvePhotoPixelSize(QString path);

// The primary image's size from the bytes of a `meta` box.
[[nodiscard]] QSize readHeifPixelSize(const QByteArray& metaBox);
[[nodiscard]] QSize readHeifPixelSizeFromFileSync(const QString& path);
[[nodiscard]] QCoro::Task<QSize> readHeifPixelSizeFromFile(QString path);

// True for the extensions the header reader covers (.bmp .gif .jpeg .jpg .png .webp).
[[nodiscard]] bool isPixelSizeReadable(const QString& path);

// Everything the folder scan and the photo-info tool need from one file,
// read through a single open: the same answers as the readers above.
struct PhotoFileFacts {
    std::optional<QDateTime> exifTakenAt;
    QSize pixelSize{0, 0};
    // Invalid when the file could not be opened.
    QDateTime modified;
};
[[nodiscard]] PhotoFileFacts readPhotoFileFactsSync(const QString& path);

[[nodiscard]] bool rotationTransposes(int degrees);
[[nodiscard]] std::optional<double> aspectRatioWithRotation(
    std::optional<int> width, std::optional<int> height, int degrees);

} // namespace velmora
