// Template packages for the tests, made with libzip when a test runs: OpenDocument and Office
// Open XML templates with the thumbnails they carry, and the broken kinds a collection may hold.
#pragma once

#include <zip.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <string>
#include <vector>

namespace quillmere::test {

struct PackageEntry {
  std::string name;
  QByteArray bytes;
  bool stored = false;  // kept as it is rather than compressed
};

// The bytes of a zip archive of these entries.
inline QByteArray ZipBytes(const std::vector<PackageEntry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(target);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  for (const PackageEntry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.constData(),
                                             static_cast<zip_uint64_t>(entry.bytes.size()), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (entry.stored)
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  QByteArray bytes;
  zip_stat_t stat;
  if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
    bytes.resize(static_cast<qsizetype>(stat.size));
    zip_source_read(target, bytes.data(), stat.size);
    zip_source_close(target);
  }
  zip_source_free(target);
  zip_error_fini(&error);
  return bytes;
}

inline QByteArray PictureBytes(QSize size, QColor colour, const char* format) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

inline const char* kThumbnailRelationship =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail";

// Office Open XML package relationships naming the document and a thumbnail.
inline QByteArray Relationships(const std::string& thumbnailTarget) {
  return QByteArray::fromStdString(
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
      "officeDocument\" Target=\"word/document.xml\"/>"
      "<Relationship Id=\"rId2\" Type=\"" +
      std::string(kThumbnailRelationship) + "\" Target=\"" + thumbnailTarget +
      "\"/></Relationships>");
}

// An OpenDocument template whose thumbnail is of one colour.
inline QByteArray OpenDocumentTemplate(QColor colour) {
  return ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text-template", true},
                   {"content.xml", "<office:document-content/>"},
                   {"Thumbnails/thumbnail.png", PictureBytes({256, 256}, colour, "PNG")}});
}

// An Office Open XML template whose thumbnail relationship names target, holding these parts.
inline QByteArray OfficeOpenXmlTemplate(const std::string& target,
                                        std::vector<PackageEntry> parts) {
  parts.insert(parts.begin(), {{"[Content_Types].xml", "<Types/>"},
                               {"_rels/.rels", Relationships(target)},
                               {"word/document.xml", "<w:document/>"}});
  return ZipBytes(parts);
}

}  // namespace quillmere::test
