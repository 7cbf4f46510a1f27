/*
 * Tests ShowCategory, which reads a category folder under the active tab's application folder and
 * fills the template list. Each row is keyed by the file name, captioned with the name before its
 * last dot, tagged with the native full path and given an icon key that names a picture in the
 * template image list. The fixture loads the form first, then reads rows back through Column and
 * the image list through ImageKeys. Cases cover which extensions each tab lists, where previews
 * come from and in what order, preview names that match ignoring case, and Big5 names. They also
 * cover what a missing folder, an empty name or a missing default picture leave behind.
 */
#include <gtest/gtest.h>

#include "core/templates/TemplateFormats.h"
#include "fakes/ExpectError.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakePicture;
using fakes::FakeProgram;

// Each tab's folder is this root, then the tab's Text, then the category name.
constexpr const char* kTemplates = "/opt/kit/Templates/";
constexpr const char* kWordFolder = "/opt/kit/Templates/Word/行銷業務";

// Every preview is a distinct 102 by 102 picture named for its source, so tests can check by
// pointer which picture reached the image list.
std::shared_ptr<FakePicture> Preview(const std::string& name) {
  return std::make_shared<FakePicture>(name, 102, 102);
}

class ShowCategoryTest : public ::testing::Test {
 protected:
  void SetUp() override { program.form.Form_Load(); }

  // Reads one string field of every row, in list order, through a member pointer.
  std::vector<std::string> Column(std::string fakes::FakeItem::*field) const {
    std::vector<std::string> values;
    for (const auto& item : program.lvwTemplate.items) values.push_back(item.*field);
    return values;
  }
  std::vector<std::string> ImageKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, picture] : program.imlTemplate.Items()) keys.push_back(key);
    return keys;
  }

  FakeProgram program;
};

// Only names ending in .dot, in any case, are listed for Word. The caption drops just the last
// extension, so a.b.dot shows a.b and .dot shows nothing. The icon key is the stem plus the
// upper-cased extension, so Report.Dot looks for ReportDOT. REPORT2's bitmap fails to load, which
// leaves that row on DefaultIcon, the top button's icnWord.bmp picture. The image list ends with
// DefaultIcon and only the keys that got a picture.
TEST_F(ShowCategoryTest, ListsTheApplicationsTemplatesWithTheirPreviews) {
  program.files.folders[kWordFolder] = {
      ".dot",       "a.b.dot",       "memo.doc",    "name.",          "noext",
      "Report.Dot", "ReportDOT.BMP", "REPORT2.DOT", "REPORT2DOT.BMP", "sheet.xlt"};
  program.pictures.pictures[std::string(kWordFolder) + "/ReportDOT.BMP"] = Preview("report");
  program.pictures.invalid.insert(std::string(kWordFolder) + "/REPORT2DOT.BMP");

  program.form.ShowCategory("行銷業務");

  using Item = fakes::FakeItem;
  EXPECT_EQ(Column(&Item::key),
            (std::vector<std::string>{".dot", "a.b.dot", "Report.Dot", "REPORT2.DOT"}));
  EXPECT_EQ(Column(&Item::text), (std::vector<std::string>{"", "a.b", "Report", "REPORT2"}));
  EXPECT_EQ(Column(&Item::iconKey),
            (std::vector<std::string>{"DefaultIcon", "DefaultIcon", "ReportDOT", "DefaultIcon"}));
  EXPECT_EQ(program.lvwTemplate.items[2].tag,
            test::Native(std::string(kWordFolder) + "/Report.Dot"));
  EXPECT_EQ(ImageKeys(), (std::vector<std::string>{"DefaultIcon", "ReportDOT"}));
  EXPECT_EQ(program.imlTemplate.Item("DefaultIcon"), program.imlTopButton.Item("icnWord.bmp"));
  EXPECT_EQ(program.lvwTemplate.icons, &program.imlTemplate);
  EXPECT_EQ(program.lvwTemplate.ensuredVisible, std::vector<int>{0});
  EXPECT_EQ(program.session.doEvents, 1);
}

// Access lists .mdb, .mdt and .mdz but not .dot. x.mdb and x.mdt share a stem yet keep separate
// keys, because the extension is part of the key.
TEST_F(ShowCategoryTest, AccessListsAllThreeKinds) {
  program.state().ActiveTab = 3;
  const std::string folder = "/opt/kit/Templates/Access/財務會計";
  program.files.folders[folder] = {"x.mdb", "x.mdt", "xMDB.BMP", "xMDT.BMP", "y.MDZ", "z.dot"};
  program.pictures.pictures[folder + "/xMDB.BMP"] = Preview("x");
  program.pictures.pictures[folder + "/xMDT.BMP"] = Preview("x");
  program.form.ShowCategory("財務會計");
  EXPECT_EQ(Column(&fakes::FakeItem::iconKey),
            (std::vector<std::string>{"xMDB", "xMDT", "DefaultIcon"}));
}

TEST_F(ShowCategoryTest, FindsPreviewsInTheListingExactNameFirstElseIgnoringCase) {
  // As a Windows folder copied to a case-sensitive disk may hold them.
  program.files.folders[kWordFolder] = {"a.dot",    "adot.bmp", "b.Dot",    "bDOT.BMP",
                                        "bdot.bmp", "c.dot",    "CDOT.bmp", "d.dot"};
  const std::string in = test::Native(std::string(kWordFolder) + "/");
  for (const char* name : {"adot.bmp", "bDOT.BMP", "bdot.bmp", "CDOT.bmp"}) {
    program.pictures.pictures[in + name] = Preview(name);
  }
  program.form.ShowCategory("行銷業務");
  EXPECT_EQ(Column(&fakes::FakeItem::iconKey),
            (std::vector<std::string>{"aDOT", "bDOT", "cDOT", "DefaultIcon"}));
  EXPECT_EQ(program.pictures.loaded,
            (std::vector<std::string>{in + "adot.bmp", in + "bDOT.BMP", in + "CDOT.bmp"}));
  EXPECT_EQ(program.imlTemplate.Item("bDOT"), program.pictures.pictures[in + "bDOT.BMP"]);
}

// Names that differ only in the case of their extension have one image key: the first of them
// with a picture takes it, whichever of them is asked about first.
TEST_F(ShowCategoryTest, TemplatesSharingAnImageKeyGetTheSamePicturesInAnyOrder) {
  program.files.folders[kWordFolder] = {"a.DOT", "a.dot", "aDOT.BMP", "b.dot", "bDOT.BMP"};
  const std::string in = test::Native(std::string(kWordFolder) + "/");
  program.pictures.pictures[in + "aDOT.BMP"] = Preview("a");
  program.pictures.pictures[in + "bDOT.BMP"] = Preview("b");
  const std::vector<std::string> expected{"aDOT", "DefaultIcon", "bDOT"};

  program.form.ShowCategory("行銷業務");
  EXPECT_EQ(Column(&fakes::FakeItem::iconKey), expected);

  program.lvwTemplate.keepListing = true;
  program.form.ShowCategory("行銷業務");
  const auto& listing = *program.lvwTemplate.listing;
  ASSERT_EQ(listing.Size(), 3u);
  std::vector<std::string> keys(3);
  // Rows are asked about last first, so the key each row gets cannot depend on the order in which
  // rows are read.
  for (std::size_t row = 3; row-- > 0;) keys[row] = listing.IconKey(row);
  EXPECT_EQ(keys, expected);
  // The row that lost the shared key shows the default picture but still tags its own file.
  EXPECT_EQ(listing.Icon(1), program.imlTopButton.Item("icnWord.bmp"));
  EXPECT_EQ(listing.Tag(1), in + "a.dot");
  // Each key enters the image list once, however many rows share it.
  EXPECT_EQ(ImageKeys(), (std::vector<std::string>{"DefaultIcon", "aDOT", "bDOT"}));
}

// Here the tab's own folder is absent too, so the empty name is just another missing path. The
// error leaves the earlier row, the list's binding and the image list untouched.
TEST_F(ShowCategoryTest, AMissingFolderLeavesTheListAsItWas) {
  program.files.folders[kWordFolder] = {"Report.dot"};
  program.form.ShowCategory("行銷業務");
  for (const char* missing : {"行政管理", ""}) {
    SCOPED_TRACE(missing);
    EXPECT_RUNTIME_ERROR(program.form.ShowCategory(missing), errors::kPathNotFound);
    EXPECT_EQ(program.lvwTemplate.Count(), 1);
    EXPECT_EQ(program.lvwTemplate.icons, &program.imlTemplate);
    EXPECT_EQ(program.imlTemplate.Count(), 1u);
  }
}

// With the tab's folder present, an empty name clears and unbinds the list and clears the image
// list, instead of listing that folder's stray.dot.
TEST_F(ShowCategoryTest, AnEmptyNameEmptiesTheListAndUnbindsIt) {
  program.files.folders[kWordFolder] = {"Report.dot"};
  program.files.folders["/opt/kit/Templates/Word/"] = {"stray.dot"};
  program.form.ShowCategory("行銷業務");
  program.form.ShowCategory("");
  EXPECT_EQ(program.lvwTemplate.Count(), 0);
  EXPECT_EQ(program.lvwTemplate.icons, nullptr);
  EXPECT_EQ(program.imlTemplate.Count(), 0u);
}

// A bitmap alone is no template, so nothing is listed. The image list still holds DefaultIcon and
// stays bound, and no row is scrolled into view.
TEST_F(ShowCategoryTest, AFolderWithoutTemplatesIsNoFailure) {
  program.files.folders[kWordFolder] = {"notes.txt", "ReportDOT.BMP"};
  program.form.ShowCategory("行銷業務");
  EXPECT_EQ(program.lvwTemplate.Count(), 0);
  EXPECT_EQ(ImageKeys(), std::vector<std::string>{"DefaultIcon"});
  EXPECT_EQ(program.lvwTemplate.icons, &program.imlTemplate);
  EXPECT_TRUE(program.lvwTemplate.ensuredVisible.empty());
  // It says so, until a category with templates, or none, is shown.
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kNoTemplates);
  program.files.folders[kWordFolder] = {"Report.dot"};
  program.form.ShowCategory("行銷業務");
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kNone);
  // An empty category first brings the notice back, then the empty name clears it.
  program.files.folders[kWordFolder] = {};
  program.files.folders["/opt/kit/Templates/Word/"] = {};
  program.form.ShowCategory("行銷業務");
  program.form.ShowCategory("");
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kNone);
}

// Pointing the tab's DefaultIcon at a picture the top buttons lack makes the next display fail
// with the list emptied and unbound.
TEST_F(ShowCategoryTest, AMissingDefaultPictureFailsWithTheListEmptied) {
  program.files.folders[kWordFolder] = {"Report.dot"};
  program.form.ShowCategory("行銷業務");
  program.state().Tab(0).DefaultIcon = "nothing.bmp";
  EXPECT_RUNTIME_ERROR(program.form.ShowCategory("行銷業務"), errors::kElementNotFound);
  EXPECT_EQ(program.lvwTemplate.Count(), 0);
  EXPECT_EQ(program.lvwTemplate.icons, nullptr);
}

// Today's formats beside the record's own, their previews in order, and names in Big5.

// Every application's folder holds files of every kind, in mixed case; each lists its own.
TEST_F(ShowCategoryTest, EachApplicationListsItsOwnFormatsOldAndNew) {
  // No tab lists documents rather than templates (.doc, .docx, .odt, .ods, .pptx), nor .odb,
  // .ottx, .ot, a bare ott with no dot, or .pub, although IsOfficeExtension accepts PUB.
  const std::vector<std::string> files = {
      "a.dot",  "b.DOTX", "c.dotm", "d.Ott", "e.doc",  "f.docx", "g.odt", "h.xlt",  "i.xltx",
      "j.XLTM", "k.ots",  "l.ods",  "m.pot", "n.potx", "o.POTM", "p.otp", "q.pptx", "r.mdb",
      "s.mdt",  "t.mdz",  "u.url",  "v.odb", "w.ottx", "x.ot",   "ott",   "y.pub"};
  const std::vector<std::pair<int, std::vector<std::string>>> expected = {
      {0, {"a.dot", "b.DOTX", "c.dotm", "d.Ott"}},
      {1, {"h.xlt", "i.xltx", "j.XLTM", "k.ots"}},
      {2, {"m.pot", "n.potx", "o.POTM", "p.otp"}},
      {3, {"r.mdb", "s.mdt", "t.mdz"}},
      {4, {"u.url"}},
  };
  for (const auto& [tab, keys] : expected) {
    SCOPED_TRACE(tab);
    program.state().ActiveTab = tab;
    // The category is the same on each pass; only the tab, and so the folder, changes.
    const std::string folder = kTemplates + program.state().Tab(tab).Text + "/類別";
    program.files.folders[folder] = files;
    program.form.ShowCategory("類別");
    EXPECT_EQ(Column(&fakes::FakeItem::key), keys);
    // Captions, tags and keys by the same rules as for the old formats.
    ASSERT_FALSE(program.lvwTemplate.items.empty());
    const auto& last = program.lvwTemplate.items.back();
    EXPECT_EQ(last.text, last.key.substr(0, last.key.rfind('.')));
    EXPECT_EQ(last.tag, test::Native(folder + "/" + last.key));
  }
}

// 活動企劃.ott uses its bitmap, and its own file is never opened. 提案.dotx has no bitmap and takes its
// thumbnail. 壞OTT.BMP fails, so 壞.ott's thumbnail is used. 無.dotm is tried and has none. 舊.dot, an
// old format with no bitmap, goes straight to DefaultIcon. Keys keep the upper-cased extension, as
// in 提案DOTX.
TEST_F(ShowCategoryTest, PreviewsComeFromTheBitmapThenTheThumbnailThenTheDefault) {
  const std::string folder = std::string(kWordFolder);
  const std::string in = folder + "/";
  program.files.folders[folder] = {"活動企劃.ott", "活動企劃OTT.BMP", "提案.dotx", "壞.ott",
                                   "壞OTT.BMP",    "無.dotm",         "舊.dot"};
  program.pictures.pictures[in + "活動企劃OTT.BMP"] = Preview("bitmap");
  program.pictures.pictures[in + "活動企劃.ott"] = Preview("not asked for");
  program.pictures.pictures[in + "提案.dotx"] = Preview("thumbnail");
  program.pictures.invalid.insert(in + "壞OTT.BMP");
  program.pictures.pictures[in + "壞.ott"] = Preview("thumbnail of the broken one");

  program.form.ShowCategory("行銷業務");

  EXPECT_EQ(
      Column(&fakes::FakeItem::iconKey),
      (std::vector<std::string>{"活動企劃OTT", "提案DOTX", "壞OTT", "DefaultIcon", "DefaultIcon"}));
  EXPECT_EQ(program.imlTemplate.Item("活動企劃OTT"),
            program.pictures.pictures[in + "活動企劃OTT.BMP"]);
  EXPECT_EQ(program.imlTemplate.Item("提案DOTX"), program.pictures.pictures[in + "提案.dotx"]);
  EXPECT_EQ(program.imlTemplate.Item("壞OTT"), program.pictures.pictures[in + "壞.ott"]);
  // An old format never has its file opened for a thumbnail.
  std::vector<std::string> loaded;
  for (const char* name : {"活動企劃OTT.BMP", "提案.dotx", "壞OTT.BMP", "壞.ott", "無.dotm"})
    loaded.push_back(test::Native(in + name));
  EXPECT_EQ(program.pictures.loaded, loaded);
}

// Only upper-case extensions match: dotx in lower case is refused, as are URL, the document
// formats, BMP and the empty string.
TEST(TemplateFormats, OfficeFilesAreTheTemplatesOfTheOfficeApplications) {
  for (const char* ext : {"DOT", "DOTX", "OTT", "XLTM", "OTS", "POT", "OTP", "MDB", "MDZ", "PUB"})
    EXPECT_TRUE(IsOfficeExtension(ext)) << ext;
  for (const char* ext : {"URL", "DOC", "ODT", "BMP", "", "dotx"})
    EXPECT_FALSE(IsOfficeExtension(ext)) << ext;
}

// 中文 and 範本 in Big5.
constexpr const char* kBig5Chinese = "\xA4\xA4\xA4\xE5";
constexpr const char* kBig5Category = "\xBD\x64\xA5\xBB";

// The key and the tag keep the raw bytes, so the file still opens. Only the caption is decoded,
// through the file system's Big5 table, which here also turns the .ott name into 活.
TEST_F(ShowCategoryTest, NamesInBig5AreShownAsTextAndStillNameTheirFiles) {
  const std::string folder = std::string(kWordFolder);
  program.files.big5 = {{kBig5Chinese, "中文"}, {"\xAC\xA1", "活"}};
  const std::string chinese = std::string(kBig5Chinese) + ".dot";
  program.files.folders[folder] = {chinese, "活動.dot", "\xFF\xFE.dot", "\xAC\xA1.ott"};
  program.form.ShowCategory("行銷業務");
  EXPECT_EQ(Column(&fakes::FakeItem::key),
            (std::vector<std::string>{chinese, "活動.dot", "\xFF\xFE.dot", "\xAC\xA1.ott"}));
  // UTF-8 names as they are; a name neither UTF-8 nor Big5 as today.
  EXPECT_EQ(Column(&fakes::FakeItem::text),
            (std::vector<std::string>{"中文", "活動", "\xFF\xFE", "活"}));
  EXPECT_EQ(program.lvwTemplate.items[0].tag, test::Native(folder + "/" + chinese));
}

// 範 is BD 64 in Big5, its second byte the code of "d"; BD 44 is another character.
TEST_F(ShowCategoryTest, APreviewNamedInBig5DiffersInCaseOnlyInItsLetters) {
  // The bitmap named with an upper-case X still belongs to x範本.dot, since the two names differ
  // only in an ASCII letter. The other bitmap differs from 範本DOT.BMP only where BD 64 has BD 44,
  // bytes that ASCII case folding would merge, so the bare 範本.dot must not take it.
  const std::string big5 = kBig5Category;  // 範本
  const std::string other = "\xBD\x44\xA5\xBB";
  const std::string in = test::Native(std::string(kWordFolder) + "/");
  program.files.folders[kWordFolder] = {"x" + big5 + ".dot", "X" + big5 + "DOT.BMP",
                                        other + "DOT.BMP", big5 + ".dot"};
  for (const std::string& name : {"X" + big5 + "DOT.BMP", other + "DOT.BMP"}) {
    program.pictures.pictures[in + name] = Preview(name);
  }
  program.form.ShowCategory("行銷業務");
  // Bitmaps are not templates, so only the two .dot files become rows.
  ASSERT_EQ(program.lvwTemplate.Count(), 2);
  EXPECT_EQ(program.imlTemplate.Item(program.lvwTemplate.items[0].iconKey),
            program.pictures.pictures[in + "X" + big5 + "DOT.BMP"]);
  // The bitmap of the other character is not 範本's.
  EXPECT_EQ(program.lvwTemplate.items[1].iconKey, "DefaultIcon");
}

// With only the Big5-named folder present, the UTF-8 category name still reaches it, and the tag
// points into that Big5 folder.
TEST_F(ShowCategoryTest, ACategoryFolderNamedInBig5IsFoundUnderThatName) {
  program.files.big5 = {{kBig5Category, "範本"}};
  const std::string big5Folder = std::string(kTemplates) + "Word/" + kBig5Category;
  program.files.folders[big5Folder] = {"a.dot"};
  program.form.ShowCategory("範本");
  ASSERT_EQ(program.lvwTemplate.Count(), 1);
  EXPECT_EQ(program.lvwTemplate.items[0].tag, test::Native(big5Folder + "/a.dot"));

  // The UTF-8 folder wins where both are there; where neither is, the report names the UTF-8.
  const std::string utf8Folder = std::string(kTemplates) + "Word/範本";
  program.files.folders[utf8Folder] = {"b.dot"};
  program.form.ShowCategory("範本");
  EXPECT_EQ(program.lvwTemplate.items[0].tag, test::Native(utf8Folder + "/b.dot"));
  program.files.folders.clear();
  try {
    program.form.ShowCategory("範本");
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), errors::kPathNotFound);
    EXPECT_EQ(error.Detail(), test::Native(utf8Folder));
  }
  // A name that Big5 writes as UTF-8 does (plain ASCII) is not asked for twice: on a file server
  // each listing is a round trip.
  program.files.big5 = {{"Forms", "Forms"}};
  // Cleared so the recorded reads are this one call's.
  program.files.opened.clear();
  EXPECT_RUNTIME_ERROR(program.form.ShowCategory("Forms"), errors::kPathNotFound);
  EXPECT_EQ(program.files.opened,
            std::vector<std::string>{test::Native(std::string(kTemplates) + "Word/Forms")});
}

}  // namespace
}  // namespace quillmere
