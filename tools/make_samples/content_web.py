"""Internet shortcuts (.url) for The Web folder."""

from catalog import register

# (category, file name, URL, icon for the preview card, card colour, preview?)
# The Rivora entries point at placeholder addresses under the reserved
# .example domain; a release build swaps in the real download site.
SHORTCUTS = [
    ("Rivora 更新", "Rivora 範本更新", "https://templates.rivora.example/zh-tw/", "brand", "#1F4E79", True),
    ("Rivora 更新", "Rivora 產品支援", "https://support.rivora.example/zh-tw/", "brand", "#2E75B6", True),
    ("其他網路資源", "行政院", "https://www.ey.gov.tw/", "gov", "#8B1A1A", True),
    ("其他網路資源", "中央氣象署", "https://www.cwa.gov.tw/", "weather", "#0070C0", True),
    ("其他網路資源", "中央通訊社", "https://www.cna.com.tw/", "news", "#C00000", True),
    ("其他網路資源", "政府資料開放平臺", "https://data.gov.tw/", "globe", "#00808C", False),
    ("相簿", "Flickr 相簿", "https://www.flickr.com/", "photo", "#0063DC", True),
    ("相簿", "Google 相簿", "https://photos.google.com/", "photo", "#34A853", True),
]


def shortcut_text(url):
    # Windows writes these as ANSI INI files with CRLF line ends.
    return f"[InternetShortcut]\r\nURL={url}\r\n"


for _cat, _name, _url, _icon, _color, _preview in SHORTCUTS:
    register("The Web", _cat, _name, preview=_preview, url=_url, icon=_icon, color=_color)(
        lambda url=_url: shortcut_text(url))
