#include "platform/qt/QtPictureLoader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <filesystem>
#include <fstream>

#include "platform/qt/QtPicture.h"
#include "runtime/RuntimeError.h"

namespace quillmere::qt {

namespace fs = std::filesystem;

namespace {

// A picture of another size, fitted into the list's square with its proportions kept.
QImage FitIntoSquare(const QImage& image, int side) {
  if (image.width() == side && image.height() == side) return image;
  QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
  square.fill(Qt::transparent);
  const QImage scaled = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&square);
  painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
  return square;
}

}  // namespace

platform::PicturePtr QtPictureLoader::LoadPicture(const std::string& path) {
  const auto found = finder_.Find(path);
  if (!found) throw errors::FileNotFound(path);
  std::error_code error;
  // Never a FIFO, a device or a folder: opening one could block or read without end.
  if (!fs::is_regular_file(*found, error)) throw errors::InvalidPicture(path);
  const auto bytes = fs::file_size(*found, error);
  if (error || bytes > static_cast<std::uintmax_t>(kMaxFileBytes)) {
    throw errors::InvalidPicture(path);
  }

  QByteArray data(static_cast<qsizetype>(bytes), Qt::Uninitialized);
  std::ifstream file(*found, std::ios::binary);
  if (!file.read(data.data(), data.size())) throw errors::InvalidPicture(path);

  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide) {
    throw errors::InvalidPicture(path);
  }
  QImage image;
  if (!reader.read(&image)) throw errors::InvalidPicture(path);
  return std::make_shared<QtPicture>(QPixmap::fromImage(FitIntoSquare(image, kPictureSize)));
}

}  // namespace quillmere::qt
