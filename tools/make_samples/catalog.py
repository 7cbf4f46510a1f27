"""The list of sample templates and where each one goes."""

from dataclasses import dataclass, field
from typing import Callable, Optional

# Application folder -> (template extension, category folders).  Folder names
# are the ones the browser shows, in this order.
LAYOUT = {
    "Word": ("dot", ["行銷業務", "行政管理", "報告手冊", "商業文書", "傳真與備忘錄", "名片標籤卡片", "電子報"]),
    "Excel": ("xlt", ["行銷業務", "行政管理", "財務會計", "專案工作控管"]),
    "PowerPoint": ("pot", ["行銷業務", "行政管理", "簡報"]),
    "Access": ("mdt", ["行銷業務", "財務會計", "資源管理"]),
    "The Web": ("url", ["Rivora 更新", "其他網路資源", "相簿"]),
}


@dataclass
class Template:
    app: str
    category: str
    name: str  # file name without extension
    ext: str
    build: Callable  # returns an odfgen document, or the .url text for shortcuts
    preview: bool = True
    check: Optional[str] = None  # text that must show up when the file is rendered back
    extra: dict = field(default_factory=dict)

    @property
    def filename(self):
        return f"{self.name}.{self.ext}"

    @property
    def preview_name(self):
        return f"{self.name}{self.ext.upper()}.BMP"


TEMPLATES = []


def register(app, category, name, preview=True, check=None, ext=None, **extra):
    """A template of the application's own format, or of ext where given (the OpenDocument
    templates, which carry their own thumbnail and have no preview bitmap)."""
    own, categories = LAYOUT[app]
    ext = ext or own
    if category not in categories:
        raise ValueError(f"{app} has no category {category!r}")

    def deco(fn):
        TEMPLATES.append(Template(app, category, name, ext, fn, preview, check or name, extra))
        return fn
    return deco
