#include "core/templates/TemplateRows.h"

namespace quillmere {

// Finds the row's picture, once.
const TemplateRows::Row& TemplateRows::Resolved(std::size_t row) const {
  Row& resolved = rows_.at(row);
  if (resolved.state != State::Unresolved) return resolved;
  resolved.state = State::Default;
  // An earlier template with the same image key that has its picture keeps the key.
  bool taken = false;
  if (resolved.sameImageKey != kNone) {
    for (std::size_t before = resolved.sameImageKey; before < row; ++before) {
      if (ImageKeyEqual()(Name(before), Name(row)) && Resolved(before).state == State::Own) {
        taken = true;
      }
    }
  }
  if (!previews_) previews_.emplace(listing_.files);
  const std::string key = ImageKey(row);
  const std::string& name = Name(row);
  const platform::FileEntry* preview = previews_->Find(key);
  platform::PicturePtr picture;
  std::string path;
  try {
    // The collection's own preview first, else the thumbnail a package carries.
    if (preview != nullptr) {
      path.assign(listing_.path).append(kPathSeparator).append(preview->name);
      picture = s_.pictures.LoadPicture(path, *preview, defaultIcon_);
    }
  } catch (const RuntimeError&) {
    // Not a picture: the template shows the thumbnail it carries or the application's.
  }
  if ((!picture || taken) && PackageOf(UpperAscii(ExtensionOf(name))) != Package::None) {
    try {
      path.assign(listing_.path).append(kPathSeparator).append(name);
      picture = s_.pictures.LoadThumbnail(path, listing_.files[resolved.file], defaultIcon_);
    } catch (const RuntimeError&) {
      // No package: the template shows the application's picture.
    }
  }
  if (picture && !taken) {
    if (pictures_.size() < rows_.size()) pictures_.resize(rows_.size());
    pictures_[row] = std::move(picture);
    resolved.state = State::Own;
  }
  return resolved;
}

}  // namespace quillmere
