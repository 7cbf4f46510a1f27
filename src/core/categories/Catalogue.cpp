// Every application's template categories, in display order. Each name is also the name of
// the category's folder under the application's folder.
#include <array>
#include <string_view>

#include "core/categories/Categories.h"

namespace quillmere {

namespace {

struct CatalogueEntry {
  std::string_view application;
  std::initializer_list<std::string_view> categories;
};

const std::array<CatalogueEntry, 6> kCatalogue{{
    {"Word",
     {"行銷業務", "行政管理", "報告手冊", "商業文書", "傳真與備忘錄", "名片標籤卡片", "電子報"}},
    {"Excel", {"行銷業務", "行政管理", "財務會計", "專案工作控管"}},
    {"PowerPoint", {"行銷業務", "行政管理", "簡報"}},
    {"Access", {"行銷業務", "財務會計", "資源管理"}},
    {"Publisher", {"行銷業務", "行政管理", "報告手冊", "名片標籤卡片", "新聞稿", "Web 網站"}},
    {"The Web", {"Rivora 更新", "其他網路資源", "相簿"}},
}};

}  // namespace

void LoadCategories(const TabRecords& tabs, CategoryNames& names, Int16 tabIndex) {
  names.List1.clear();
  const std::string& name = tabs.Tab(tabIndex).Text;
  for (const CatalogueEntry& entry : kCatalogue) {
    if (entry.application != name) continue;
    for (std::string_view category : entry.categories) names.List1.emplace_back(category);
    return;
  }
}

}  // namespace quillmere
