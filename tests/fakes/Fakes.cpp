/*
 * Gives the fakes their behaviour: each one logs what the program asked of it and answers from
 * maps a test fills, raising the program's run-time errors where the real part would. FakeProgram
 * builds the window from these fakes, or from real parts handed in, places them by the design-time
 * data and wires size changes to frmMain's resize handlers. FakeBackground either answers each job
 * inside Start or holds it until a test calls Answer, Work or Slow. The form member is built from
 * the other members, which works only because it is declared after all of them.
 */
#include "fakes/Fakes.h"

#include <algorithm>
#include <utility>

#include "core/runtime/RuntimeError.h"
#include "fakes/NativePath.h"

namespace quillmere::fakes {

// onResize fires only when the width or the height changes; moving a control without resizing it
// neither counts nor notifies.
void FakeControl::Move(float left, float top, float width, float height) {
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (resized) {
    ++resizes;
    if (onResize) onResize();
  }
}

void FakePictureBox::FillRect(float x1, float y1, float x2, float y2, Colour colour) {
  ops.push_back({"fill", x1, y1, x2, y2, colour, {}});
}

void FakePictureBox::OutlineRect(float x1, float y1, float x2, float y2, Colour colour) {
  ops.push_back({"outline", x1, y1, x2, y2, colour, {}});
}

// Packs the point size into x1 and bold into y1 as 1 or 0, with the font name in text.
void FakePictureBox::SetFont(const std::string& name, float points, bool bold) {
  ops.push_back({"font", points, bold ? 1.0f : 0.0f, 0, 0, 0, name});
}

// Records a FakePicture's name, or "?" for any other kind of picture, and the position in x1 and
// y1.
void FakePictureBox::DrawPicture(const platform::Picture& picture, float x, float y) {
  const auto* fake = dynamic_cast<const FakePicture*>(&picture);
  ops.push_back({"picture", x, y, 0, 0, 0, fake ? fake->name : "?"});
}

void FakePictureBox::Print(float x, float y, const std::string& text) {
  ops.push_back({"print", x, y, 0, 0, 0, text});
}

// A drag to the same size returns early, with no count and no handler run.
void FakeWindow::Resize(float width, float height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  ++resizes;
  if (onResize) onResize();
}

// The duplicate key is checked first, so a duplicate with an unknown icon raises KeyNotUnique.
// With no image list set, every icon key raises ElementNotFound.
void FakeListView::Add(const std::string& key, const std::string& text,
                       const std::string& iconKey) {
  if (std::any_of(items.begin(), items.end(), [&](const FakeItem& i) { return i.key == key; })) {
    throw errors::KeyNotUnique(key);
  }
  if (icons == nullptr || !icons->Contains(iconKey)) throw errors::ElementNotFound(iconKey);
  items.push_back({key, text, iconKey, {}});
}

// With keepListing set, no items are made and Count stays as it was. Otherwise, a row that throws
// leaves the rows before it in the list.
void FakeListView::AddItems(std::shared_ptr<const platform::ItemSource> source) {
  if (keepListing) {
    listing = std::move(source);
    return;
  }
  for (std::size_t row = 0; row < source->Size(); ++row) {
    const std::string key(source->Key(row));
    Add(key, source->Text(row), source->IconKey(row));
    SetTag(key, source->Tag(row));
  }
}

// Matches the first item with the key and raises ElementNotFound when none has it.
std::string FakeListView::Tag(const std::string& key) const {
  for (const FakeItem& item : items) {
    if (item.key == key) return item.tag;
  }
  throw errors::ElementNotFound(key);
}

void FakeListView::SetTag(const std::string& key, const std::string& tag) {
  for (FakeItem& item : items) {
    if (item.key == key) {
      item.tag = tag;
      return;
    }
  }
  throw errors::ElementNotFound(key);
}

// A page without a body raises Missing(Body); setting a property again replaces its value.
void FakeDocument::SetBodyStyle(const std::string& property, const std::string& value) {
  if (!hasBody) throw platform::Missing(platform::PageFault::Body());
  bodyStyle[property] = value;
}

// An unknown id gives nullopt rather than raising.
std::optional<std::string> FakeDocument::TagNameOf(const std::string& id) {
  const auto found = elements.find(id);
  if (found == elements.end()) return std::nullopt;
  return found->second;
}

// Logs the markup without changing elements, so the id is still there afterwards. Only writes to
// the category table's id are counted in tablesWritten.
void FakeDocument::SetOuterHTML(const std::string& id, const std::string& markup) {
  if (!elements.contains(id)) throw platform::Missing(platform::PageFault::Element(id));
  outerHtmlWrites.push_back(markup);
  if (id == platform::kCategoryTableId) ++tablesWritten;
}

void FakeDocument::SetValue(const std::string& id, const std::string& value) {
  if (!elements.contains(id)) throw platform::Missing(platform::PageFault::Element(id));
  values[id] = value;
}

// Every folder asked is logged, even one that fails. Keys are written with '/', so each is
// compared in native form. With AddCategories, asking for …/Templates/Word matches no key exactly
// but is a prefix of …/Word/行銷業務 and gives an empty list. The separator in the prefix keeps
// …/Templates/Wo from matching, so that one raises PathNotFound.
std::vector<std::string> FakeFileSystem::FilesIn(const std::string& folder) {
  opened.push_back(folder);
  const auto found = std::find_if(folders.begin(), folders.end(), [&](const auto& entry) {
    return test::Native(entry.first) == folder;
  });
  if (found != folders.end()) return found->second;
  // A folder that holds only folders has no files of its own.
  const std::string inFolder = folder + test::kNativeSeparator;
  if (std::any_of(folders.begin(), folders.end(), [&](const auto& entry) {
        return test::Native(entry.first).starts_with(inFolder);
      })) {
    return {};
  }
  throw errors::PathNotFound(folder);
}

std::optional<std::string> FakeFileSystem::Big5ToUtf8(const std::string& bytes) {
  const auto found = big5.find(bytes);
  return found == big5.end() ? std::nullopt : std::optional(found->second);
}

// Searches in reverse, in the map's key order, so when two byte strings share a text the smaller
// one is returned.
std::optional<std::string> FakeFileSystem::Utf8ToBig5(const std::string& text) {
  for (const auto& [bytes, utf8] : big5) {
    if (utf8 == text) return bytes;
  }
  return std::nullopt;
}

// Tests key a thumbnail by its template's path, as a picture.
platform::PicturePtr FakePictureLoader::LoadThumbnail(const std::string& path,
                                                      const platform::FileEntry& file,
                                                      platform::PicturePtr fallback) {
  return LoadPicture(path, file, std::move(fallback));
}

// The path is logged before either lookup; a path in both invalid and pictures raises
// InvalidPicture. The fallback is ignored.
platform::PicturePtr FakePictureLoader::LoadPicture(const std::string& path,
                                                    const platform::FileEntry&,
                                                    platform::PicturePtr) {
  loaded.push_back(path);
  const auto written = [&](const std::string& key) { return test::Native(key) == path; };
  if (std::any_of(invalid.begin(), invalid.end(), written)) throw errors::InvalidPicture(path);
  const auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [&](const auto& entry) { return written(entry.first); });
  if (found == pictures.end()) throw errors::FileNotFound(path);
  return found->second;
}

// Paths are compared as given, not through Native; a limit past the end returns the whole content.
std::optional<std::string> FakeFileSystem::ReadFileStart(const std::string& path,
                                                         std::size_t limit) {
  const auto found = contents.find(path);
  if (found == contents.end()) return std::nullopt;
  return found->second.substr(0, limit);
}

// Logs the call and returns 42 whatever was asked.
std::intptr_t FakeShell::ShellExecute(platform::WindowHandle owner, const std::string& operation,
                                      const std::string& file, const std::string& parameters,
                                      const std::string& directory, int showCommand) {
  calls.push_back({owner, operation, file, parameters, directory, showCommand});
  return 42;
}

// The hook is moved out and cleared before it runs, so a hook it sets meanwhile waits for the next
// DoEvents.
void FakeSession::DoEvents() {
  ++doEvents;
  if (onDoEvents) {
    // One pass: what runs now may not start another through this hook.
    auto pending = std::move(onDoEvents);
    onDoEvents = nullptr;
    pending();
  }
}

namespace {

// A square picture named by its key, size by size.
void AddPicture(platform::ImageList& list, const std::string& key, int size) {
  list.Add(key, std::make_shared<FakePicture>(key, size, size));
}

// The real part where one is given, else the fake.
template <typename Part, typename Fake>
Part& Either(Part* real, Fake& fake) {
  // Returns a reference, so the program holds the chosen part itself and the fakes must outlive
  // the form.
  return real != nullptr ? *real : fake;
}

}  // namespace

// form is initialised here from members that are already built, since it is declared last.
FakeProgram::FakeProgram(const RealParts& real)
    : form(ProgramControls(real), ProgramServices(real)) {
  // Pictures go into the fake imlTopButton even when a real list is given; that fake then stays
  // unused.
  for (const char* key :
       {"Word", "Excel", "PowerPoint", "Access", "Publisher", "Outlook Today", "The Web"}) {
    AddPicture(imlTopButton, key, 16);
  }
  for (const char* key : {"icnWord.bmp", "icnExcel.bmp", "icnPPT.bmp", "icnAccess.bmp",
                          "icnPublisher.bmp", "icnWeb.bmp"}) {
    AddPicture(imlTopButton, key, 102);
  }
  Timer1.enabled = design::kFormDesign.Timer1.Enabled;
  // The design-time client area in the fake desktop's frame; Form_Load sets the starting size.
  const design::Placement& client = design::kFormDesign.ClientArea;
  // Outer size is client plus frame, so ScaleWidth and ScaleHeight equal the design client area.
  // The handlers are wired only afterwards, so this Resize runs none.
  Form.Resize(client.Width + Form.frameWidth, client.Height + Form.frameHeight);
  // Only the fakes are wired here; a real control's notification is left to its owner.
  Form.onResize = [this] { form.Form_Resize(); };
  picMain.geometry.onResize = [this] { form.picMain_Resize(); };
  picLogo.geometry.onResize = [this] { form.picLogo_Resize(); };
}

// The window itself is always the fake.
Controls FakeProgram::ProgramControls(const RealParts& real) {
  return Controls{.Form = Form,
                  .picMain = Either(real.picMain, picMain),
                  .fraLeft = Either(real.fraLeft, fraLeft),
                  .picLogo = Either(real.picLogo, picLogo),
                  .imgLogo = Either(real.imgLogo, imgLogo),
                  .imgLogo2 = Either(real.imgLogo2, imgLogo2),
                  .fraBottom = Either(real.fraBottom, fraBottom),
                  .fraTop = Either(real.fraTop, fraTop),
                  .lvwTemplate = Either(real.lvwTemplate, lvwTemplate),
                  .ieCategory = Either(real.ieCategory, ieCategory),
                  .Timer1 = Either(real.Timer1, Timer1),
                  .imlTopButton = Either(real.imlTopButton, imlTopButton),
                  .imlTemplate = Either(real.imlTemplate, imlTemplate)};
}

Services FakeProgram::ProgramServices(const RealParts& real) {
  return Services{.files = Either(real.files, files),
                  .pictures = Either(real.pictures, pictures),
                  .shell = Either(real.shell, shell),
                  .session = Either(real.session, session),
                  .tabFaces = Either(real.tabFaces, tabFaces),
                  .background = Either(real.background, background)};
}

// An answered job stays in held, so a test's indices stay valid and Waiting counts only unanswered
// jobs.
void FakeBackground::Start(platform::BackgroundJob job) {
  ++started;
  held.push_back({std::move(job), false, false});
  if (!hold) Answer(held.size() - 1);
}

// Answering twice does nothing, and work already run by Work is not run again.
void FakeBackground::Answer(std::size_t at) {
  Held& job = held.at(at);
  if (job.answered) return;
  job.answered = true;
  // Marks the job worked and gives what it was before.
  const bool worked = std::exchange(job.worked, true);
  // Moved out: done may start another job, which moves the held ones.
  platform::BackgroundJob answered = std::move(job.job);
  if (answered.work && !worked) answered.work();
  if (answered.done) answered.done();
}

// Runs work once without done; a later Answer then runs only done.
void FakeBackground::Work(std::size_t at) {
  Held& job = held.at(at);
  if (job.worked || job.answered) return;
  job.worked = true;
  if (job.job.work) job.job.work();
}

// held.size() is read each pass, so jobs started by a done are answered in the same call.
void FakeBackground::AnswerAll() {
  for (std::size_t at = 0; at < held.size(); ++at) Answer(at);
}

// Does nothing once the job is answered, and may run slow more than once before.
void FakeBackground::Slow(std::size_t at) {
  const Held& job = held.at(at);
  if (!job.answered && job.job.slow) job.job.slow();
}

std::size_t FakeBackground::Waiting() const {
  return static_cast<std::size_t>(
      std::count_if(held.begin(), held.end(), [](const Held& job) { return !job.answered; }));
}

// Kept in errors and as a message, e.g. error 76 'Path not found' becomes "Run-time error
// '76':\n\nPath not found".
void FakeSession::ReportError(const RuntimeError& error) {
  errors.push_back(error);
  ShowMessage("Run-time error '" + std::to_string(error.Number()) + "':\n\n" + error.Description());
}

void FakeSession::ReportBrokenPage(const std::string& page, const platform::PageFault& missing,
                                   bool categoriesShown) {
  using Lacks = platform::PageFault::Lacks;
  // Any fault other than Document or Body is told as a missing element, e.g. "has no element with
  // the id "ItemClick"".
  const std::string what = missing.lacks == Lacks::Document ? "could not be loaded"
                           : missing.lacks == Lacks::Body
                               ? "has no body"
                               : "has no element with the id \"" + missing.element + "\"";
  ShowMessage("The category page " + page + " " + what +
              (categoriesShown ? ", so the categories are shown without it."
                               : ", so the categories cannot be shown."));
}

// Fills only the fake file system; the paths are written with '/' and matched through Native.
void FakeProgram::AddCategories() {
  files.folders["/opt/kit/Templates/Word/行銷業務"] = {"Plan.dot"};
  files.folders["/opt/kit/Templates/Word/傳真與備忘錄"] = {"Fax.dot", "Memo.dot"};
  files.folders["/opt/kit/Templates/Excel/行銷業務"] = {"Budget.xlt"};
}

// Replacing the document destroys the previous one, and tablesBefore is left as it was. The timer
// ticks only if the program enabled it during DownloadComplete.
void FakeProgram::LoadPage(std::unique_ptr<FakeDocument> document) {
  ieCategory.document = std::move(document);
  form.ieCategory_DownloadComplete();
  if (Timer1.Enabled()) form.Timer1_Timer();
}

std::vector<std::string> FakeProgram::Listed() const {
  std::vector<std::string> keys;
  for (const auto& item : lvwTemplate.items) keys.push_back(item.key);
  return keys;
}

}  // namespace quillmere::fakes
