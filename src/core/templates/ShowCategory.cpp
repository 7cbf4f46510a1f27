// Filling the template list from one category folder: every file of the application's kinds,
// with its preview picture, else the thumbnail it carries, else the application's default one.
// The folder is read off the window's thread; the list is filled when its listing answers.
#include <exception>
#include <memory>
#include <optional>

#include "core/runtime/Path.h"
#include "core/templates/CategoryReading.h"
#include "core/templates/TemplateList.h"
#include "core/templates/TemplateRows.h"

namespace quillmere {

struct TemplateList::Reading {
  std::string FolderName;
  WhenUnread unread = WhenUnread::kRaise;
  std::function<void()> listed;
  std::function<void()> unreadDone;
  std::shared_ptr<std::atomic<bool>> superseded;
  // Whether the list has said that it is reading (and so no longer shows what it showed).
  bool noticeShown = false;
  // What the work found: the templates, or why the folder could not be read.
  std::shared_ptr<TemplateRows> rows;
  std::optional<RuntimeError> error;
  // Where the folder is missing and the first category was asked for: the collection's own
  // folder missing too.
  std::optional<RuntimeError> rootError;
  std::exception_ptr failure;  // anything else that went wrong
};

void TemplateList::Show(const std::string& FolderName, std::function<void()> listed,
                        std::function<void()> unread) {
  Read(FolderName, WhenUnread::kRaise, std::move(listed), std::move(unread));
}

void TemplateList::ShowFirst(const std::string& FirstCategory) {
  Read(FirstCategory, WhenUnread::kReportFirst, {}, {});
}

void TemplateList::ShowQuietly(const std::string& FolderName) {
  Read(FolderName, WhenUnread::kEmpty, {}, {});
}

void TemplateList::Read(const std::string& FolderName, WhenUnread whenUnread,
                        std::function<void()> listed, std::function<void()> unread) {
  Supersede();
  auto reading = std::make_shared<Reading>();
  reading->FolderName = FolderName;
  reading->unread = whenUnread;
  reading->listed = std::move(listed);
  reading->unreadDone = std::move(unread);
  reading->superseded = superseded_ = std::make_shared<std::atomic<bool>>(false);

  // What the work needs is copied here, on the window's thread: it touches nothing of the
  // window's while it runs.
  const clsAppTab tab = state_.ActiveRecord();
  const std::string application = TemplatesRoot_ + kPathSeparator + tab.Text + kPathSeparator;
  const Services services = s_;
  const std::string root = TemplatesRoot_;

  platform::BackgroundJob job;
  job.work = [reading, services, tab, application, root] {
    if (reading->superseded->load()) return;
    try {
      reading->rows = ReadCategory(services, tab, application, reading->FolderName);
    } catch (const RuntimeError& error) {
      reading->error = error;
      // Name the collection's own folder where that is what is missing.
      if (reading->unread == WhenUnread::kReportFirst && error.Number() == errors::kPathNotFound) {
        try {
          services.files.FilesIn(root);
        } catch (const RuntimeError& rootMissing) {
          reading->rootError = rootMissing;
        }
      }
    } catch (...) {
      reading->failure = std::current_exception();
    }
  };
  job.done = [this, reading] {
    if (reading->superseded->load()) return;
    superseded_.reset();
    if (reading->failure) std::rethrow_exception(reading->failure);
    if (reading->error) {
      Unread(*reading);
      return;
    }
    if (!reading->rows) return;  // the work was dropped by the platform
    Fill(*reading);
    if (reading->listed) reading->listed();
  };
  job.slow = [this, reading] {
    if (reading->superseded->load()) return;
    // What the list showed belongs to a choice the user has left.
    Clear();
    c_.lvwTemplate.SetNotice(platform::ListNotice::kReading);
    reading->noticeShown = true;
  };
  job.patience = kReadingNoticeAfter;
  s_.background.Start(std::move(job));
}

void TemplateList::Fill(Reading& reading) {
  Clear();
  if (reading.FolderName.empty()) return;

  const platform::PicturePtr defaultIcon = c_.imlTopButton.Item(state_.ActiveRecord().DefaultIcon);
  c_.imlTemplate.Add(kDefaultIcon, defaultIcon);
  c_.lvwTemplate.SetIcons(&c_.imlTemplate);

  std::shared_ptr<TemplateRows> rows = std::move(reading.rows);
  rows->SetDefaultIcon(defaultIcon);
  // A category without templates says so.
  if (rows->Size() == 0) c_.lvwTemplate.SetNotice(platform::ListNotice::kNoTemplates);
  // The image list first: a list that checks the icon keys finds them there.
  c_.imlTemplate.AddFrom(rows);
  c_.lvwTemplate.AddItems(std::move(rows));

  s_.session.DoEvents();
  if (c_.lvwTemplate.Count() > 0) c_.lvwTemplate.EnsureVisible(0);
}

void TemplateList::Unread(const Reading& reading) {
  const RuntimeError& error = *reading.error;
  switch (reading.unread) {
    case WhenUnread::kRaise:
      if (reading.noticeShown) c_.lvwTemplate.SetNotice(platform::ListNotice::kNone);
      if (reading.unreadDone) reading.unreadDone();
      throw error;
    case WhenUnread::kReportFirst:
      if (error.Number() != errors::kPathNotFound) {
        if (reading.noticeShown) c_.lvwTemplate.SetNotice(platform::ListNotice::kNone);
        throw error;
      }
      // The list must not go on showing another application's templates.
      Clear();
      s_.session.ReportError(reading.rootError ? *reading.rootError : error);
      return;
    case WhenUnread::kEmpty:
      Clear();
      return;
  }
}

void TemplateList::Supersede() {
  if (superseded_) superseded_->store(true);
  superseded_.reset();
}

}  // namespace quillmere
