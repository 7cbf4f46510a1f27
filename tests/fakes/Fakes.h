// In-memory stand-ins for the platform, recording what the program asked of them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/app/FormDesign.h"
#include "core/app/frmMain.h"
#include "fakes/NativePath.h"

namespace quillmere::fakes {

class FakeControl : public platform::Control {
 public:
  FakeControl(float left = 0, float top = 0, float width = 0, float height = 0)
      : left_(left), top_(top), width_(width), height_(height) {}
  explicit FakeControl(const design::Placement& place)
      : FakeControl(place.Left, place.Top, place.Width, place.Height) {}

  float Left() const override { return left_; }
  float Top() const override { return top_; }
  float Width() const override { return width_; }
  float Height() const override { return height_; }
  void Move(float left, float top, float width, float height) override;

  std::function<void()> onResize;
  int resizes = 0;

 private:
  float left_, top_, width_, height_;
};

// A fake of some kind of control, placed by a FakeControl of its own.
template <typename Base>
class Placed : public Base {
 public:
  Placed(float left = 0, float top = 0, float width = 0, float height = 0)
      : geometry(left, top, width, height) {}
  explicit Placed(const design::Placement& place) : geometry(place) {}
  float Left() const override { return geometry.Left(); }
  float Top() const override { return geometry.Top(); }
  float Width() const override { return geometry.Width(); }
  float Height() const override { return geometry.Height(); }
  void Move(float l, float t, float w, float h) override { geometry.Move(l, t, w, h); }

  FakeControl geometry;
};

class FakeFrame : public Placed<platform::Frame> {
 public:
  using Placed::Placed;
  Colour BackColor() const override { return backColor; }
  void SetBackColor(Colour colour) override { backColor = colour; }
  Colour backColor = 0;
};

// One drawing call on a picture box.
struct DrawOp {
  std::string kind;  // "fill", "outline", "font", "picture", "print"
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour = 0;
  std::string text;  // font name, picture description or printed text
  bool operator==(const DrawOp&) const = default;
};

class FakePictureBox : public Placed<platform::PictureBox> {
 public:
  using Placed::Placed;
  Colour BackColor() const override { return backColor; }
  void SetBackColor(Colour colour) override { backColor = colour; }
  // A borderless box: the inner size is the outer size.
  float ScaleWidth() const override { return Width(); }
  float ScaleHeight() const override { return Height(); }
  void FillRect(float x1, float y1, float x2, float y2, Colour colour) override;
  void OutlineRect(float x1, float y1, float x2, float y2, Colour colour) override;
  void SetFont(const std::string& name, float points, bool bold) override;
  void DrawPicture(const platform::Picture& picture, float x, float y) override;
  void Print(float x, float y, const std::string& text) override;

  Colour backColor = 0;
  std::vector<DrawOp> ops;
};

class FakeWindow : public platform::Window {
 public:
  // The frame and caption the desktop adds around the inner area, in twips.
  float frameWidth = 120;
  float frameHeight = 525;
  bool minimised = false;
  std::function<void()> onResize;
  int resizes = 0;

  float Width() const override { return width_; }
  float Height() const override { return height_; }
  void SetWidth(float width) override { Resize(width, height_); }
  void SetHeight(float height) override { Resize(width_, height); }
  float ScaleWidth() const override { return width_ - frameWidth; }
  float ScaleHeight() const override { return height_ - frameHeight; }
  bool IsMinimised() const override { return minimised; }
  // What the desktop does when the user drags the window to a new size.
  void Resize(float width, float height);

 private:
  float width_ = 0;
  float height_ = 0;
};

class FakeTimer : public platform::Timer {
 public:
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool value) override { enabled = value; }
  const std::string& Tag() const override { return tag; }
  void SetTag(std::string value) override { tag = std::move(value); }
  bool enabled = false;
  std::string tag;
};

class FakePicture : public platform::Picture {
 public:
  FakePicture(std::string name, int width, int height)
      : name(std::move(name)), width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  std::string name;

 private:
  int width_, height_;
};

struct FakeItem {
  std::string key, text, iconKey, tag;
};

class FakeListView : public Placed<platform::ListView> {
 public:
  using Placed::Placed;
  int Count() const override { return static_cast<int>(items.size()); }
  void Clear() override { items.clear(); }
  void Add(const std::string& key, const std::string& text, const std::string& iconKey) override;
  // Makes every item at once, in order, as Add and SetTag would; or, with keepListing, only
  // keeps the listing, for a test to ask about its rows in any order.
  void AddItems(std::shared_ptr<const platform::ItemSource> source) override;
  std::string Tag(const std::string& key) const override;
  void SetTag(const std::string& key, const std::string& tag) override;
  std::optional<std::string> SelectedKey() const override { return selected; }
  void EnsureVisible(int index) override { ensuredVisible.push_back(index); }
  void SetIcons(const platform::ImageList* list) override { icons = list; }
  const platform::ImageList* Icons() const override { return icons; }
  void SetNotice(platform::ListNotice shown) override { notice = shown; }

  std::vector<FakeItem> items;
  platform::ListNotice notice = platform::ListNotice::kNone;
  bool keepListing = false;
  std::shared_ptr<const platform::ItemSource> listing;
  std::optional<std::string> selected;
  std::vector<int> ensuredVisible;
  const platform::ImageList* icons = nullptr;
};

// A page held as a set of element ids, with a log of what was written into it.
class FakeDocument : public platform::Document {
 public:
  std::map<std::string, std::string> elements{{"ItemClick", "TABLE"}, {"text1", "INPUT"}};
  bool hasBody = true;
  std::map<std::string, std::string> bodyStyle;
  std::map<std::string, std::string> values;
  std::vector<std::string> outerHtmlWrites;
  // How many times the category table was replaced, as the page counts it.
  int tablesWritten = 0;
  // How many batches the program sent.
  int batches = 0;

  platform::DocumentAnswers Run(const std::vector<platform::DocumentStep>& steps) override {
    ++batches;
    return Document::Run(steps);
  }
  void SetBodyStyle(const std::string& property, const std::string& value) override;
  std::optional<std::string> TagNameOf(const std::string& id) override;
  void SetOuterHTML(const std::string& id, const std::string& markup) override;
  void SetValue(const std::string& id, const std::string& value) override;
};

class FakeBrowser : public Placed<platform::Browser> {
 public:
  using Placed::Placed;
  void Navigate2(const std::string& path) override { navigations.push_back(path); }
  platform::Document* GetDocument() override { return document.get(); }
  int TablesWritten() const override {
    return tablesBefore + (document ? document->tablesWritten : 0);
  }

  std::vector<std::string> navigations;
  // Tables written into the documents shown before this one, which a browser counts on.
  int tablesBefore = 0;
  std::unique_ptr<FakeDocument> document;
};

// Folders as a map from path to the names in them, already in listing order. The paths are
// written with '/', and match the program's paths on its platform (test::Native).
class FakeFileSystem : public platform::FileSystem {
 public:
  std::vector<std::string> FilesIn(const std::string& folder) override;
  // Big5 by a table of the names a test uses: Big5 bytes to their UTF-8 text.
  std::optional<std::string> Big5ToUtf8(const std::string& bytes) override;
  std::optional<std::string> Utf8ToBig5(const std::string& text) override;
  // The bytes of the files whose contents a test gives, by path.
  std::optional<std::string> ReadFileStart(const std::string& path, std::size_t limit) override;
  std::map<std::string, std::vector<std::string>> folders;
  std::map<std::string, std::string> big5;
  std::map<std::string, std::string> contents;
  std::vector<std::string> opened;
};

// Pictures as a map from path to a picture; other paths fail with "File not found". The paths
// are written with '/', as the folders' are. A thumbnail is looked up by its template's path.
class FakePictureLoader : public platform::PictureLoader {
 public:
  platform::PicturePtr LoadPicture(const std::string& path, const platform::FileEntry& file,
                                   platform::PicturePtr fallback) override;
  platform::PicturePtr LoadThumbnail(const std::string& path, const platform::FileEntry& file,
                                     platform::PicturePtr fallback) override;
  std::map<std::string, platform::PicturePtr> pictures;
  std::set<std::string> invalid;
  std::vector<std::string> loaded;  // every path asked for
};

struct ShellCall {
  platform::WindowHandle owner;
  std::string operation, file, parameters, directory;
  int showCommand;
  bool operator==(const ShellCall&) const = default;
};

class FakeShell : public platform::Shell {
 public:
  static constexpr platform::WindowHandle kDesktop = 0x10010;
  platform::WindowHandle GetDesktopWindow() override { return kDesktop; }
  std::intptr_t ShellExecute(platform::WindowHandle owner, const std::string& operation,
                             const std::string& file, const std::string& parameters,
                             const std::string& directory, int showCommand) override;
  void OpenWebAddress(const std::string& shortcut, const std::string& address) override {
    addresses.push_back({shortcut, address});
  }
  void ReportRefusedShortcut(const std::string& shortcut, platform::ShortcutFault fault) override {
    refused.push_back({shortcut, fault});
  }
  std::vector<ShellCall> calls;
  std::vector<std::pair<std::string, std::string>> addresses;  // shortcut, address
  std::vector<std::pair<std::string, platform::ShortcutFault>> refused;
};

class FakeSession : public platform::Session {
 public:
  std::string programFolder = test::Native("/opt/kit");
  std::string chosenCollection;
  std::function<void()> onDoEvents;
  int doEvents = 0;
  std::vector<std::string> messages;
  std::vector<RuntimeError> errors;  // the run-time errors among the messages
  bool ended = false;

  std::string ProgramFolder() override { return programFolder; }
  std::string ChosenCollection() override { return chosenCollection; }
  void DoEvents() override;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  // Recorded among the messages as "Run-time error '<number>':\n\n<description>".
  void ReportError(const RuntimeError& error) override;
  // Recorded among the messages as "The category page <page> <what is missing>, so ...".
  void ReportBrokenPage(const std::string& page, const platform::PageFault& missing,
                        bool categoriesShown) override;
  void EndProgram() override { ended = true; }
};

// What the strip was told of its tabs, each time.
class FakeTabFaces : public platform::TabFaces {
 public:
  void ShowTabs(const std::vector<platform::TabFace>& tabs) override { shown.push_back(tabs); }
  std::vector<std::vector<platform::TabFace>> shown;
};

// Runs each job at once, inside Start, as a disk that answers before anything else can happen.
// Holding, it keeps the jobs until the test answers them, in any order, or tells one slow.
class FakeBackground : public platform::Background {
 public:
  void Start(platform::BackgroundJob job) override;
  // Runs job at's work, where it has not run yet, then its done.
  void Answer(std::size_t at);
  // Runs job at's work alone: it has read, and its answer is on its way.
  void Work(std::size_t at);
  // Answers the jobs held, oldest first, and those they start meanwhile.
  void AnswerAll();
  // Runs job at's slow.
  void Slow(std::size_t at);
  // The jobs held that have not been answered.
  std::size_t Waiting() const;

  bool hold = false;
  struct Held {
    platform::BackgroundJob job;
    bool worked = false;
    bool answered = false;
  };
  std::vector<Held> held;
  int started = 0;
};

// Real controls and services that take the place of fakes in a program that mixes the two: the
// GUI tests and the benchmarks that run a real list or strip among fakes. Each one given is
// handed to the program in place of the fake of the same name, which then stays unused. A real
// control's own resize notification is for its owner to wire.
struct RealParts {
  platform::PictureBox* picMain = nullptr;
  platform::Frame* fraLeft = nullptr;
  platform::PictureBox* picLogo = nullptr;
  platform::Control* imgLogo = nullptr;
  platform::Control* imgLogo2 = nullptr;
  platform::Frame* fraBottom = nullptr;
  platform::Frame* fraTop = nullptr;
  platform::ListView* lvwTemplate = nullptr;
  platform::Browser* ieCategory = nullptr;
  platform::Timer* Timer1 = nullptr;
  const platform::ImageList* imlTopButton = nullptr;
  platform::ImageList* imlTemplate = nullptr;
  platform::FileSystem* files = nullptr;
  platform::PictureLoader* pictures = nullptr;
  platform::Shell* shell = nullptr;
  platform::Session* session = nullptr;
  platform::TabFaces* tabFaces = nullptr;
  platform::Background* background = nullptr;
};

// The whole window on fakes, placed by the window's design-time data and wired so that size
// changes run the window's resize handlers as the real platform does. The fakes' colours start
// unset (0), so that a test sees the colours the program itself gave them.
struct FakeProgram {
  FakeProgram() : FakeProgram(RealParts{}) {}
  // The program with some real parts among the fakes.
  explicit FakeProgram(const RealParts& real);

  FakeWindow Form;
  FakePictureBox picMain{design::kFormDesign.picMain.place};
  FakeFrame fraLeft{design::kFormDesign.fraLeft.place};
  FakePictureBox picLogo{design::kFormDesign.picLogo.place};
  FakeControl imgLogo{design::kFormDesign.imgLogo.place};
  FakeControl imgLogo2{design::kFormDesign.imgLogo2.place};
  FakeFrame fraBottom{design::kFormDesign.fraBottom.place};
  FakeFrame fraTop{design::kFormDesign.fraTop.place};
  FakeListView lvwTemplate{design::kFormDesign.lvwTemplate};
  FakeBrowser ieCategory{design::kFormDesign.ieCategory};
  FakeTimer Timer1;
  platform::ImageList imlTopButton;
  platform::ImageList imlTemplate;
  FakeFileSystem files;
  FakePictureLoader pictures;
  FakeShell shell;
  FakeSession session;
  FakeTabFaces tabFaces;
  FakeBackground background;
  frmMain form;

  ProgramState& state() { return form.State(); }
  // The collection that the category pane's tests click through: Word's 行銷業務 (Plan.dot) and
  // 傳真與備忘錄 (Fax.dot, Memo.dot), and Excel's 行銷業務 (Budget.xlt).
  void AddCategories();
  // The page finishes loading with this document, and the first display's timer ticks.
  void LoadPage(std::unique_ptr<FakeDocument> document = std::make_unique<FakeDocument>());
  // The keys of the list's items, in order.
  std::vector<std::string> Listed() const;

 private:
  Controls ProgramControls(const RealParts& real);
  Services ProgramServices(const RealParts& real);
};

}  // namespace quillmere::fakes
