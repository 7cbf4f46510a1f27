"""Small writers for flat OpenDocument files (.fodt, .fods, .fodp).

Only the handful of features the sample templates use are covered:
styled paragraphs and spans, lists, tables with merged cells, multi-column
sections, headers and footers (text documents); cell styles, number formats,
formulas and merged cells (spreadsheets); and slides made of placeholders,
rectangles and text boxes (presentations).  Automatic styles are created on
demand and shared between identical property sets, so the output only
depends on the content that is passed in.
"""

import re
from contextlib import contextmanager
from xml.sax.saxutils import escape, quoteattr

NAMESPACES = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "xlink": "http://www.w3.org/1999/xlink",
    "dc": "http://purl.org/dc/elements/1.1/",
    "meta": "urn:oasis:names:tc:opendocument:xmlns:meta:1.0",
    "number": "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
    "presentation": "urn:oasis:names:tc:opendocument:xmlns:presentation:1.0",
    "of": "urn:oasis:names:tc:opendocument:xmlns:of:1.2",
}

# (western font, East Asian font).  The East Asian names are the usual
# Traditional Chinese Windows fonts; the generator maps them to Noto CJK TC
# through fontconfig while rendering.
FONTS = {
    "sans": ("Arial", "微軟正黑體"),
    "serif": ("Times New Roman", "新細明體"),
}
FONT_GENERIC = {
    "Arial": "swiss",
    "Times New Roman": "roman",
    "微軟正黑體": "swiss",
    "新細明體": "roman",
}

# Fixed dates keep the generated files stable from one run to the next.
FIXED_DATE = "2024-01-15T09:00:00"


def attr(name, value):
    return f" {name}={quoteattr(str(value))}"


def _fmt_num(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return s if s else "0"


def cm(v):
    return _fmt_num(v) + "cm"


# --------------------------------------------------------------------------
# Style properties


def text_props_xml(p):
    """style:text-properties for a dict of run properties."""
    a = []
    font = p.get("font")
    if font:
        western, asian = FONTS[font]
        a.append(attr("style:font-name", western))
        a.append(attr("style:font-name-asian", asian))
    if p.get("size"):
        sz = _fmt_num(p["size"]) + "pt"
        a += [attr("fo:font-size", sz), attr("style:font-size-asian", sz),
              attr("style:font-size-complex", sz)]
    if p.get("bold") is not None:
        w = "bold" if p["bold"] else "normal"
        a += [attr("fo:font-weight", w), attr("style:font-weight-asian", w),
              attr("style:font-weight-complex", w)]
    if p.get("italic") is not None:
        s = "italic" if p["italic"] else "normal"
        a += [attr("fo:font-style", s), attr("style:font-style-asian", s)]
    if p.get("color"):
        a.append(attr("fo:color", p["color"]))
    if p.get("underline"):
        a += [attr("style:text-underline-style", "solid"),
              attr("style:text-underline-width", "auto"),
              attr("style:text-underline-color", "font-color")]
    if p.get("spacing"):
        a.append(attr("fo:letter-spacing", _fmt_num(p["spacing"]) + "pt"))
    if p.get("hl"):
        a.append(attr("fo:background-color", p["hl"]))
    if not a:
        return ""
    return "<style:text-properties" + "".join(a) + "/>"


TEXT_KEYS = {"font", "size", "bold", "italic", "color", "underline", "spacing", "hl"}
PARA_KEYS = {"align", "mt", "mb", "ml", "mr", "indent", "bg", "border", "bt", "bb",
             "bl", "br", "pad", "lh", "break_before", "keep_next", "tabs", "vpad"}


def para_props_xml(p):
    a = []
    if p.get("align"):
        a.append(attr("fo:text-align", p["align"]))
        if p["align"] == "justify":
            a.append(attr("fo:text-align-last", "start"))
    for key, name in (("mt", "fo:margin-top"), ("mb", "fo:margin-bottom"),
                      ("ml", "fo:margin-left"), ("mr", "fo:margin-right"),
                      ("indent", "fo:text-indent")):
        if p.get(key) is not None:
            a.append(attr(name, cm(p[key])))
    if p.get("bg"):
        a.append(attr("fo:background-color", p["bg"]))
    if p.get("border"):
        a.append(attr("fo:border", p["border"]))
    for key, name in (("bt", "fo:border-top"), ("bb", "fo:border-bottom"),
                      ("bl", "fo:border-left"), ("br", "fo:border-right")):
        if p.get(key):
            a.append(attr(name, p[key]))
    if p.get("pad") is not None:
        a.append(attr("fo:padding", cm(p["pad"])))
    if p.get("lh"):
        a.append(attr("fo:line-height", f"{p['lh']}%"))
    if p.get("break_before"):
        a.append(attr("fo:break-before", "page"))
    if p.get("keep_next"):
        a.append(attr("fo:keep-with-next", "always"))
    inner = ""
    if p.get("tabs"):
        stops = []
        for pos, kind, leader in p["tabs"]:
            s = "<style:tab-stop" + attr("style:position", cm(pos))
            if kind != "left":
                s += attr("style:type", kind)
            if leader:
                s += attr("style:leader-style", "dotted" if leader == "." else "solid")
                s += attr("style:leader-text", leader)
            stops.append(s + "/>")
        inner = "<style:tab-stops>" + "".join(stops) + "</style:tab-stops>"
    if not a and not inner:
        return ""
    if inner:
        return "<style:paragraph-properties" + "".join(a) + ">" + inner + "</style:paragraph-properties>"
    return "<style:paragraph-properties" + "".join(a) + "/>"


def _freeze(d):
    return tuple(sorted((k, tuple(v) if isinstance(v, list) else v) for k, v in d.items()))


class StyleBook:
    """Collects automatic styles, reusing one name per distinct property set."""

    def __init__(self):
        self._names = {}
        self._xml = []
        self._count = {}

    def get(self, prefix, key, make_xml):
        k = (prefix, key)
        if k not in self._names:
            n = self._count.get(prefix, 0) + 1
            self._count[prefix] = n
            name = f"{prefix}{n}"
            self._names[k] = name
            self._xml.append(make_xml(name))
        return self._names[k]

    def add_raw(self, xml):
        self._xml.append(xml)

    def xml(self):
        return "".join(self._xml)

    def para(self, parent, props, family="paragraph", prefix="P"):
        props = {k: v for k, v in props.items() if v is not None}
        if not props:
            return parent
        unknown = set(props) - TEXT_KEYS - PARA_KEYS
        if unknown:
            raise ValueError(f"unknown paragraph properties {sorted(unknown)}")

        def make(name):
            return (f'<style:style style:name="{name}" style:family="{family}"'
                    + (attr("style:parent-style-name", parent) if parent else "") + ">"
                    + para_props_xml(props) + text_props_xml(props) + "</style:style>")
        return self.get(prefix, (parent, _freeze(props)), make)

    def span(self, props):
        props = {k: v for k, v in props.items() if v is not None}
        unknown = set(props) - TEXT_KEYS
        if unknown:
            raise ValueError(f"unknown text properties {sorted(unknown)}")

        def make(name):
            return (f'<style:style style:name="{name}" style:family="text">'
                    + text_props_xml(props) + "</style:style>")
        return self.get("T", _freeze(props), make)


# --------------------------------------------------------------------------
# Inline text


class Field:
    """A text field: 'page', 'pages', 'date', 'title'."""

    def __init__(self, kind, props=None):
        self.kind = kind
        self.props = props or {}


def _text_xml(s):
    out = []
    for i, line in enumerate(s.split("\n")):
        if i:
            out.append("<text:line-break/>")
        for j, chunk in enumerate(line.split("\t")):
            if j:
                out.append("<text:tab/>")
            # Runs of spaces need text:s to survive.
            def spaces(m):
                n = len(m.group(0))
                return " " + (f'<text:s text:c="{n - 1}"/>' if n > 2 else "<text:s/>")
            out.append(re.sub(r"  +", spaces, escape(chunk)))
    return "".join(out)


def runs_xml(runs, book):
    """runs: a str, a (str, props) pair, a Field, or a list of these."""
    if isinstance(runs, (str, tuple, Field)):
        runs = [runs]
    out = []
    for r in runs:
        if isinstance(r, str):
            out.append(_text_xml(r))
        elif isinstance(r, Field):
            inner = {
                "page": '<text:page-number text:select-page="current">1</text:page-number>',
                "pages": "<text:page-count>1</text:page-count>",
                "date": ('<text:date style:data-style-name="NDATE" text:date-value="2024-01-15">'
                         "2024/1/15</text:date>"),
                "title": "<text:title/>",
            }[r.kind]
            if r.props:
                inner = f'<text:span text:style-name="{book.span(r.props)}">{inner}</text:span>'
            out.append(inner)
        else:
            text, props = r
            out.append(f'<text:span text:style-name="{book.span(props)}">{_text_xml(text)}</text:span>')
    return "".join(out)


DATE_STYLE = ('<number:date-style style:name="NDATE">'
              '<number:year number:style="long"/><number:text>/</number:text>'
              '<number:month/><number:text>/</number:text><number:day/>'
              "</number:date-style>")


def _font_decls(extra=()):
    names = ["Arial", "Times New Roman", "微軟正黑體", "新細明體", *extra]
    out = ["<office:font-face-decls>"]
    for n in names:
        out.append(f'<style:font-face style:name="{n}" svg:font-family={quoteattr(n)}'
                   f' style:font-family-generic="{FONT_GENERIC.get(n, "system")}"'
                   ' style:font-pitch="variable"/>')
    out.append("</office:font-face-decls>")
    return "".join(out)


def _meta(title, subject, keywords, description):
    kws = "".join(f"<meta:keyword>{escape(k)}</meta:keyword>" for k in keywords)
    return ("<office:meta>"
            f"<dc:title>{escape(title)}</dc:title>"
            + (f"<dc:subject>{escape(subject)}</dc:subject>" if subject else "")
            + (f"<dc:description>{escape(description)}</dc:description>" if description else "")
            + kws
            + "<meta:initial-creator>Quillmere</meta:initial-creator>"
            "<dc:creator>Quillmere</dc:creator>"
            f"<meta:creation-date>{FIXED_DATE}</meta:creation-date>"
            f"<dc:date>{FIXED_DATE}</dc:date>"
            "<dc:language>zh-TW</dc:language>"
            "</office:meta>")


def _document(mimetype, body_parts):
    ns = "".join(f' xmlns:{k}="{v}"' for k, v in NAMESPACES.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<office:document{ns} office:version="1.3" office:mimetype="{mimetype}">'
            + "".join(body_parts) + "</office:document>\n")


# --------------------------------------------------------------------------
# Text documents


class P:
    """A paragraph: runs plus paragraph/text properties."""

    def __init__(self, runs="", style=None, **props):
        self.runs = runs
        self.style = style
        self.props = props


class Cell:
    """A table cell.  Content: str, runs, P or a list of P."""

    CELL_KEYS = {"span", "cbg", "cborder", "cbt", "cbb", "cbl", "cbr", "valign", "cpad"}

    def __init__(self, content="", **kw):
        self.content = content
        self.cell = {k: kw.pop(k) for k in list(kw) if k in self.CELL_KEYS}
        self.props = kw


class WriterDoc:
    def __init__(self, title, accent="#1F4E79", subject="", keywords=(), description="",
                 page=(21.0, 29.7), margins=(2.0, 2.0, 2.0, 2.0), base_font="serif",
                 base_size=12, header=None, footer=None, heading_font="sans",
                 title_size=24, dark="#262626"):
        self.title = title
        self.accent = accent
        self.subject = subject
        self.keywords = keywords
        self.description = description
        self.page = page
        self.margins = margins  # top, right, bottom, left
        self.base_font = base_font
        self.base_size = base_size
        self.header = header
        self.footer = footer
        self.heading_font = heading_font
        self.title_size = title_size
        self.dark = dark
        self.book = StyleBook()
        self._stack = [[]]
        self._ntables = 0
        self._nsections = 0
        self._lists = set()

    # -- building blocks
    @property
    def _out(self):
        return self._stack[-1]

    def p(self, runs="", style="Text_20_body", **props):
        self._out.append(self._p_xml(P(runs, style, **props)))

    def _p_xml(self, para, default_style="Text_20_body", tag="text:p", extra=""):
        style = self.book.para(para.style or default_style, para.props)
        return f'<{tag} text:style-name="{style}"{extra}>{runs_xml(para.runs, self.book)}</{tag.split()[0]}>'

    def title_(self, text, **props):
        self.p(text, style="Title", **props)

    def subtitle(self, text, **props):
        self.p(text, style="Subtitle", **props)

    def h(self, level, runs, **props):
        style = self.book.para(f"Heading_20_{level}", props)
        self._out.append(f'<text:h text:style-name="{style}" text:outline-level="{level}">'
                         f"{runs_xml(runs, self.book)}</text:h>")

    def spacer(self, pt=6):
        self.p("", style="Standard", size=pt, mt=0, mb=0)

    def pagebreak(self):
        self.p("", style="Standard", break_before=True, size=2, mt=0, mb=0)

    def _list(self, items, numbered, style, props, level=1):
        lst = self._list_style(numbered)
        out = [f'<text:list text:style-name="{lst}">' if level == 1 else "<text:list>"]
        for it in items:
            sub = None
            if isinstance(it, tuple) and len(it) == 2 and isinstance(it[1], list):
                it, sub = it
            para = it if isinstance(it, P) else P(it, style, **props)
            out.append("<text:list-item>" + self._p_xml(para, style))
            if sub:
                out.append(self._list(sub, numbered, style, props, level + 1))
            out.append("</text:list-item>")
        out.append("</text:list>")
        return "".join(out)

    def bullets(self, items, style="List_20_Text", **props):
        self._out.append(self._list(items, False, style, props))

    def numbered(self, items, style="List_20_Text", **props):
        self._out.append(self._list(items, True, style, props))

    def _list_style(self, numbered):
        name = "LNUM" if numbered else "LBUL"
        if name in self._lists:
            return name
        self._lists.add(name)
        levels = []
        for lvl in range(1, 4):
            pos = 0.75 * lvl
            align = ('<style:list-level-properties text:list-level-position-and-space-mode="label-alignment">'
                     f'<style:list-level-label-alignment text:label-followed-by="listtab" '
                     f'text:list-tab-stop-position="{cm(pos)}" fo:text-indent="-0.6cm" '
                     f'fo:margin-left="{cm(pos)}"/></style:list-level-properties>')
            if numbered:
                fmt = {1: "1", 2: "a", 3: "i"}[lvl]
                levels.append(f'<text:list-level-style-number text:level="{lvl}" '
                              f'style:num-suffix="." style:num-format="{fmt}">{align}'
                              "</text:list-level-style-number>")
            else:
                ch = {1: "●", 2: "○", 3: "■"}[lvl]
                levels.append(f'<text:list-level-style-bullet text:level="{lvl}" '
                              f'text:bullet-char="{ch}">{align}'
                              f'<style:text-properties fo:color="{self.accent}" fo:font-size="75%"/>'
                              "</text:list-level-style-bullet>")
        self.book.add_raw(f'<text:list-style style:name="{name}">' + "".join(levels) + "</text:list-style>")
        return name

    def table(self, cols, rows, border="0.5pt solid #7F7F7F", header_rows=0, header_bg=None,
              header_color="#FFFFFF", pad=0.12, row_h=None, exact=False, cell_style="Table_20_Contents",
              align="center", stripe=None, **cell_props):
        """cols: widths in cm; rows: lists of str/runs/Cell; cell_props apply to every cell's text."""
        self._ntables += 1
        tname = f"Table{self._ntables}"
        width = sum(cols)
        b = self.book
        tstyle = b.get("TB", (width, align), lambda n: (
            f'<style:style style:name="{n}" style:family="table">'
            f'<style:table-properties style:width="{cm(width)}" table:align="{align}"'
            ' fo:margin-top="0cm" fo:margin-bottom="0.2cm"/></style:style>'))
        out = [f'<table:table table:name="{tname}" table:style-name="{tstyle}">']
        for w in cols:
            cs = b.get("CO", w, lambda n, w=w: (
                f'<style:style style:name="{n}" style:family="table-column">'
                f'<style:table-column-properties style:column-width="{cm(w)}"/></style:style>'))
            out.append(f'<table:table-column table:style-name="{cs}"/>')
        for ri, row in enumerate(rows):
            if ri == 0 and header_rows:
                out.append("<table:table-header-rows>")
            h = row_h[ri] if isinstance(row_h, (list, tuple)) else row_h
            if h:
                rs = b.get("RO", (h, exact), lambda n, h=h: (
                    f'<style:style style:name="{n}" style:family="table-row">'
                    f'<style:table-row-properties {"style:row-height" if exact else "style:min-row-height"}'
                    f'="{cm(h)}"/></style:style>'))
                out.append(f'<table:table-row table:style-name="{rs}">')
            else:
                out.append("<table:table-row>")
            is_head = ri < header_rows
            ncols = 0
            for c in row:
                if not isinstance(c, Cell):
                    c = Cell(c)
                cellp = dict(c.cell)
                props = dict(cell_props)
                if is_head:
                    props.update(bold=True, color=header_color if header_bg else None, align="center")
                    if header_bg:
                        cellp.setdefault("cbg", header_bg)
                elif stripe and (ri - header_rows) % 2 == 1:
                    cellp.setdefault("cbg", stripe)
                props.update(c.props)
                span = cellp.pop("span", 1)
                cstyle = self._cell_style(cellp, border, pad)
                attrs = f' table:style-name="{cstyle}" office:value-type="string"'
                if span > 1:
                    attrs += f' table:number-columns-spanned="{span}"'
                content = c.content
                paras = content if isinstance(content, list) and content and isinstance(content[0], P) else [content]
                body = ""
                for para in paras:
                    if not isinstance(para, P):
                        para = P(para, None, **props)
                    else:
                        para = P(para.runs, para.style, **{**props, **para.props})
                    body += self._p_xml(para, cell_style)
                out.append(f"<table:table-cell{attrs}>{body}</table:table-cell>")
                out.extend(["<table:covered-table-cell/>"] * (span - 1))
                ncols += span
            if ncols != len(cols):
                raise ValueError(f"{self.title}: table row {ri} has {ncols} columns, expected {len(cols)}")
            out.append("</table:table-row>")
            if is_head and ri == header_rows - 1:
                out.append("</table:table-header-rows>")
        out.append("</table:table>")
        self._out.append("".join(out))

    def _cell_style(self, c, border, pad):
        allb = c.get("cborder", border)
        sides = tuple(c.get(k, allb) or "none" for k in ("cbt", "cbb", "cbl", "cbr"))
        bg = c.get("cbg")
        valign = c.get("valign", "middle")
        p = c.get("cpad", pad)

        def make(n):
            a = (f'<style:style style:name="{n}" style:family="table-cell"><style:table-cell-properties'
                 f' fo:padding="{cm(p)}" style:vertical-align="{valign}"'
                 f' fo:border-top="{sides[0]}" fo:border-bottom="{sides[1]}"'
                 f' fo:border-left="{sides[2]}" fo:border-right="{sides[3]}"')
            if bg:
                a += f' fo:background-color="{bg}"'
            return a + "/></style:style>"
        return self.book.get("CE", (sides, bg, valign, p), make)

    @contextmanager
    def columns(self, n, gap=0.6, rule=False):
        self._nsections += 1
        name = f"Sect{self._nsections}"
        sep = ('<style:column-sep style:width="0.02cm" style:color="#A6A6A6" style:height="100%"/>'
               if rule else "")
        self.book.add_raw(
            f'<style:style style:name="{name}" style:family="section"><style:section-properties'
            ' text:dont-balance-text-columns="false">'
            f'<style:columns fo:column-count="{n}" fo:column-gap="{cm(gap)}">{sep}</style:columns>'
            "</style:section-properties></style:style>")
        self._stack.append([])
        yield
        inner = "".join(self._stack.pop())
        self._out.append(f'<text:section text:style-name="{name}" text:name="{name}">{inner}</text:section>')

    # -- output
    def _named_styles(self):
        a, dark = self.accent, self.dark
        hf = self.heading_font
        base = self.base_size
        st = [
            ("Standard", None, {}, ""),
            ("Text_20_body", "Standard", {"mt": 0, "mb": 0.18, "lh": 125}, "Text Body"),
            ("List_20_Text", "Text_20_body", {"mb": 0.08}, "List Contents"),
            ("Title", "Standard", {"font": hf, "size": self.title_size, "bold": True, "color": a,
                                   "mb": 0.15, "mt": 0}, "Title"),
            ("Subtitle", "Standard", {"font": hf, "size": 13, "color": "#595959", "mb": 0.4}, "Subtitle"),
            ("Heading", "Standard", {"font": hf, "keep_next": True}, "Heading"),
            ("Heading_20_1", "Heading", {"size": base + 4, "bold": True, "color": a, "mt": 0.45,
                                         "mb": 0.2, "bb": f"0.04cm solid {a}", "pad": 0.05}, "Heading 1"),
            ("Heading_20_2", "Heading", {"size": base + 1, "bold": True, "color": dark, "mt": 0.3,
                                         "mb": 0.12}, "Heading 2"),
            ("Heading_20_3", "Heading", {"size": base, "bold": True, "color": a, "mt": 0.2,
                                         "mb": 0.1}, "Heading 3"),
            ("Table_20_Contents", "Standard", {"size": base - 1, "mt": 0, "mb": 0}, "Table Contents"),
            ("Table_20_Heading", "Table_20_Contents", {"bold": True, "align": "center"}, "Table Heading"),
            ("Header", "Standard", {"size": 9, "color": "#7F7F7F", "font": "sans"}, "Header"),
            ("Footer", "Standard", {"size": 9, "color": "#7F7F7F", "font": "sans", "align": "center"}, "Footer"),
        ]
        out = []
        for name, parent, props, display in st:
            extra = ""
            if name.startswith("Heading_20_"):
                extra = f' style:default-outline-level="{name[-1]}"'
            out.append(f'<style:style style:name="{name}" style:family="paragraph"'
                       + (attr("style:display-name", display) if display and display != name else "")
                       + (attr("style:parent-style-name", parent) if parent else "")
                       + ' style:class="text"' + extra + ">"
                       + para_props_xml(props) + text_props_xml(props) + "</style:style>")
        return "".join(out)

    def xml(self):
        w, h = self.page
        mt, mr, mb, ml = self.margins
        western, asian = FONTS[self.base_font]
        sz = f"{self.base_size}pt"
        default = ('<style:default-style style:family="paragraph">'
                   '<style:paragraph-properties style:tab-stop-distance="0.85cm" style:writing-mode="lr-tb"/>'
                   f'<style:text-properties style:font-name="{western}" fo:font-size="{sz}"'
                   ' fo:language="en" fo:country="US"'
                   f' style:font-name-asian="{asian}" style:font-size-asian="{sz}"'
                   ' style:language-asian="zh" style:country-asian="TW"'
                   f' style:font-size-complex="{sz}" fo:hyphenate="false" fo:color="{self.dark}"/>'
                   "</style:default-style>"
                   '<style:default-style style:family="table-cell"><style:table-cell-properties/></style:default-style>')
        hdr = ftr = ""
        hdr_style = ftr_style = ""
        if self.header is not None:
            hdr = f'<style:header><text:p text:style-name="Header">{runs_xml(self.header, self.book)}</text:p></style:header>'
            hdr_style = ('<style:header-style><style:header-footer-properties fo:min-height="0.6cm"'
                         ' fo:margin-bottom="0.4cm"/></style:header-style>')
        if self.footer is not None:
            ftr = f'<style:footer><text:p text:style-name="Footer">{runs_xml(self.footer, self.book)}</text:p></style:footer>'
            ftr_style = ('<style:footer-style><style:header-footer-properties fo:min-height="0.6cm"'
                         ' fo:margin-top="0.4cm"/></style:footer-style>')
        # Header and footer sit inside the page margins.
        top = mt - (1.0 if hdr else 0)
        bottom = mb - (1.0 if ftr else 0)
        layout = ('<style:page-layout style:name="PL1"><style:page-layout-properties'
                  f' fo:page-width="{cm(w)}" fo:page-height="{cm(h)}"'
                  f' style:print-orientation="{"landscape" if w > h else "portrait"}"'
                  f' fo:margin-top="{cm(top)}" fo:margin-bottom="{cm(bottom)}"'
                  f' fo:margin-left="{cm(ml)}" fo:margin-right="{cm(mr)}"/>'
                  + hdr_style + ftr_style + "</style:page-layout>")
        body = "".join(self._stack[0])
        auto = self.book.xml()
        master = (f'<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="PL1">'
                  f"{hdr}{ftr}</style:master-page></office:master-styles>")
        return _document("application/vnd.oasis.opendocument.text", [
            _meta(self.title, self.subject, self.keywords, self.description),
            _font_decls(),
            "<office:styles>" + default + self._named_styles() + DATE_STYLE + "</office:styles>",
            "<office:automatic-styles>" + layout + auto + "</office:automatic-styles>",
            master,
            f"<office:body><office:text>{body}</office:text></office:body>",
        ])


# --------------------------------------------------------------------------
# Spreadsheets

_REF = re.compile(r"(?<![A-Za-z.\[])(\$?[A-Z]{1,2}\$?\d+)(?::(\$?[A-Z]{1,2}\$?\d+))?")


def odf_formula(f):
    """Turn '=SUM(D5:D9)*B2' (Excel style, ';' between arguments) into ODF syntax."""
    if not f.startswith("="):
        raise ValueError(f)
    parts = re.split(r'("[^"]*")', f)
    for i in range(0, len(parts), 2):
        parts[i] = _REF.sub(lambda m: f"[.{m.group(1)}:.{m.group(2)}]" if m.group(2)
                            else f"[.{m.group(1)}]", parts[i])
    return "of:" + "".join(parts)


class C:
    """A spreadsheet cell: a value (str, number or '=formula') with style options.

    Style options: bold, italic, size, color, font, bg, align, valign, wrap,
    border ('all', 'bottom', 'top', 'box', 'none'), fmt ('int', 'money',
    'pct', 'date', 'dec'), span, rowspan.
    """

    def __init__(self, value=None, **style):
        self.value = value
        # What a formula works out to, stored beside it for readers that do not recalculate
        # (LibreOffice's thumbnail of a saved file among them).
        self.cached = style.pop("cached", 0)
        self.span = style.pop("span", 1)
        self.rowspan = style.pop("rowspan", 1)
        self.style = style


NUMBER_STYLES = {
    "int": ('<number:number-style style:name="N_INT"><number:number number:decimal-places="0"'
            ' number:min-decimal-places="0" number:min-integer-digits="1" number:grouping="true"/>'
            "</number:number-style>"),
    "dec": ('<number:number-style style:name="N_DEC"><number:number number:decimal-places="2"'
            ' number:min-decimal-places="2" number:min-integer-digits="1" number:grouping="true"/>'
            "</number:number-style>"),
    "money": ('<number:number-style style:name="N_MONEY"><number:text>$</number:text>'
              '<number:number number:decimal-places="0" number:min-decimal-places="0"'
              ' number:min-integer-digits="1" number:grouping="true"/></number:number-style>'),
    "pct": ('<number:percentage-style style:name="N_PCT"><number:number number:decimal-places="1"'
            ' number:min-decimal-places="1" number:min-integer-digits="1"/><number:text>%</number:text>'
            "</number:percentage-style>"),
    "date": ('<number:date-style style:name="N_DATE"><number:year number:style="long"/>'
             '<number:text>/</number:text><number:month number:style="long"/><number:text>/</number:text>'
             '<number:day number:style="long"/></number:date-style>'),
}
NUMBER_STYLE_NAMES = {"int": "N_INT", "dec": "N_DEC", "money": "N_MONEY", "pct": "N_PCT", "date": "N_DATE"}


class Sheet:
    def __init__(self, name, cols, landscape=False, header=None, footer=False):
        self.name = name
        self.cols = cols
        self.rows = []  # (height or None, [C])
        self.landscape = landscape
        self.header = header
        self.footer = footer

    def row(self, *cells, h=None):
        self.rows.append((h, [c if isinstance(c, C) else C(c) for c in cells]))
        return len(self.rows)  # 1-based row number just added

    def blank(self, h=None):
        return self.row(h=h)


class CalcDoc:
    def __init__(self, title, accent="#1F4E79", subject="", keywords=(), description="", base_size=10):
        self.title = title
        self.accent = accent
        self.subject = subject
        self.keywords = keywords
        self.description = description
        self.base_size = base_size
        self.sheets = []
        self.book = StyleBook()
        self._numfmts = set()

    def sheet(self, name, cols, **kw):
        s = Sheet(name, cols, **kw)
        self.sheets.append(s)
        return s

    def _cell_style(self, st):
        st = dict(st)
        fmt = st.pop("fmt", None)
        if fmt:
            self._numfmts.add(fmt)
        key = _freeze({**st, "fmt": fmt})

        def make(n):
            border = st.get("border", "none")
            line = st.get("line", "0.5pt solid #808080")
            sides = {"top": "none", "bottom": "none", "left": "none", "right": "none"}
            if border in ("all", "box"):
                sides = dict.fromkeys(sides, line)
            elif border == "bottom":
                sides["bottom"] = line
            elif border == "top":
                sides["top"] = line
            elif border == "topbottom":
                sides["top"] = sides["bottom"] = line
            elif border == "double":
                sides["top"] = line
                sides["bottom"] = "1.5pt double #404040"
            cp = "".join(attr(f"fo:border-{k}", v) for k, v in sides.items())
            if st.get("bg"):
                cp += attr("fo:background-color", st["bg"])
            cp += attr("style:vertical-align", st.get("valign", "middle"))
            if st.get("wrap"):
                cp += attr("fo:wrap-option", "wrap")
            cp += ' fo:padding="0.05cm"'
            if st.get("align"):
                cp += attr("style:text-align-source", "fix")
            pp = ""
            if st.get("align"):
                pp = f'<style:paragraph-properties fo:text-align="{st["align"]}" fo:margin-left="0cm"/>'
            tp = text_props_xml({k: st[k] for k in ("bold", "italic", "size", "color", "font", "underline")
                                 if k in st})
            ds = f' style:data-style-name="{NUMBER_STYLE_NAMES[fmt]}"' if fmt else ""
            return (f'<style:style style:name="{n}" style:family="table-cell"'
                    f' style:parent-style-name="Default"{ds}>'
                    f"<style:table-cell-properties{cp}/>{pp}{tp}</style:style>")
        return self.book.get("ce", key, make)

    def _cell_xml(self, c):
        attrs = ""
        if c.style:
            attrs += f' table:style-name="{self._cell_style(c.style)}"'
        if c.span > 1:
            attrs += f' table:number-columns-spanned="{c.span}"'
        if c.rowspan > 1:
            attrs += f' table:number-rows-spanned="{c.rowspan}"'
        if c.span > 1 and c.rowspan == 1:
            attrs += ' table:number-rows-spanned="1"'
        if c.rowspan > 1 and c.span == 1:
            attrs += ' table:number-columns-spanned="1"'
        v = c.value
        fmt = c.style.get("fmt")
        if v is None or v == "":
            return f"<table:table-cell{attrs}/>"
        if isinstance(v, str) and v.startswith("="):
            vt = "percentage" if fmt == "pct" else "float"
            return (f"<table:table-cell{attrs} table:formula={quoteattr(odf_formula(v))}"
                    f' office:value-type="{vt}" office:value="{c.cached}"><text:p>{c.cached}</text:p>'
                    "</table:table-cell>")
        if isinstance(v, (int, float)):
            vt = "percentage" if fmt == "pct" else "float"
            return (f'<table:table-cell{attrs} office:value-type="{vt}" office:value="{v}">'
                    f"<text:p>{v}</text:p></table:table-cell>")
        if fmt == "date" and re.fullmatch(r"\d{4}-\d\d-\d\d", v):
            return (f'<table:table-cell{attrs} office:value-type="date" office:date-value="{v}">'
                    f"<text:p>{v.replace('-', '/')}</text:p></table:table-cell>")
        paras = "".join(f"<text:p>{escape(line)}</text:p>" for line in v.split("\n"))
        return f'<table:table-cell{attrs} office:value-type="string">{paras}</table:table-cell>'

    def _sheet_xml(self, idx, s):
        b = self.book
        master = f"MP{idx}"
        tstyle = b.get("ta", master, lambda n: (
            f'<style:style style:name="{n}" style:family="table" style:master-page-name="{master}">'
            '<style:table-properties table:display="true" style:writing-mode="lr-tb"/></style:style>'))
        out = [f'<table:table table:name={quoteattr(s.name)} table:style-name="{tstyle}">']
        for w in s.cols:
            cs = b.get("co", w, lambda n, w=w: (
                f'<style:style style:name="{n}" style:family="table-column">'
                f'<style:table-column-properties fo:break-before="auto" style:column-width="{cm(w)}"/>'
                "</style:style>"))
            out.append(f'<table:table-column table:style-name="{cs}" table:default-cell-style-name="Default"/>')
        # Rows covered by a rowspan need covered cells at the right columns.
        covered = {}
        for ri, (h, cells) in enumerate(s.rows):
            h = h or 0.6
            rs = b.get("ro", h, lambda n, h=h: (
                f'<style:style style:name="{n}" style:family="table-row">'
                f'<style:table-row-properties style:row-height="{cm(h)}" fo:break-before="auto"'
                ' style:use-optimal-row-height="false"/></style:style>'))
            out.append(f'<table:table-row table:style-name="{rs}">')
            col = 0
            cells = list(cells)
            ncols = 0
            while cells or col in covered.get(ri, ()):
                if col in covered.get(ri, ()):
                    out.append("<table:covered-table-cell/>")
                    col += 1
                    continue
                c = cells.pop(0)
                out.append(self._cell_xml(c))
                for k in range(1, c.rowspan):
                    for j in range(c.span):
                        covered.setdefault(ri + k, set()).add(col + j)
                out.extend(["<table:covered-table-cell/>"] * (c.span - 1))
                col += c.span
                ncols = col
            if ncols > len(s.cols):
                raise ValueError(f"{self.title}/{s.name}: row {ri + 1} is {ncols} cells wide")
            out.append("</table:table-row>")
        out.append("</table:table>")
        return "".join(out)

    def _master_xml(self, idx, s):
        w, h = (29.7, 21.0) if s.landscape else (21.0, 29.7)
        layout = (f'<style:page-layout style:name="pm{idx}"><style:page-layout-properties'
                  f' fo:page-width="{cm(w)}" fo:page-height="{cm(h)}"'
                  f' style:print-orientation="{"landscape" if s.landscape else "portrait"}"'
                  ' fo:margin-top="1.5cm" fo:margin-bottom="1.5cm" fo:margin-left="1.5cm" fo:margin-right="1.5cm"'
                  ' style:print-page-order="ttb" style:first-page-number="continue"'
                  ' style:scale-to-pages="1" style:table-centering="horizontal"'
                  ' style:print="objects charts drawings zero-values"/>'
                  '<style:header-style><style:header-footer-properties fo:min-height="0.5cm" fo:margin-bottom="0.2cm"/></style:header-style>'
                  '<style:footer-style><style:header-footer-properties fo:min-height="0.5cm" fo:margin-top="0.2cm"/></style:footer-style>'
                  "</style:page-layout>")
        hdr = ('<style:header style:display="false"/>' if not s.header else
               f'<style:header><text:p>{escape(s.header)}</text:p></style:header>')
        ftr = ('<style:footer style:display="false"/>' if not s.footer else
               '<style:footer><text:p>第 <text:page-number>1</text:page-number> 頁，共 '
               '<text:page-count>1</text:page-count> 頁</text:p></style:footer>')
        master = (f'<style:master-page style:name="MP{idx}" style:page-layout-name="pm{idx}">'
                  f"{hdr}{ftr}</style:master-page>")
        return layout, master

    def xml(self):
        sheets = "".join(self._sheet_xml(i, s) for i, s in enumerate(self.sheets, 1))
        layouts, masters = zip(*(self._master_xml(i, s) for i, s in enumerate(self.sheets, 1)))
        western, asian = FONTS["sans"]
        sz = f"{self.base_size}pt"
        styles = ('<office:styles>'
                  + "".join(NUMBER_STYLES[f] for f in sorted(self._numfmts))
                  + '<style:default-style style:family="table-cell">'
                  f'<style:text-properties style:font-name="{western}" fo:font-size="{sz}"'
                  ' fo:language="en" fo:country="US"'
                  f' style:font-name-asian="{asian}" style:font-size-asian="{sz}"'
                  ' style:language-asian="zh" style:country-asian="TW"/></style:default-style>'
                  '<style:style style:name="Default" style:family="table-cell"/>'
                  "</office:styles>")
        return _document("application/vnd.oasis.opendocument.spreadsheet", [
            _meta(self.title, self.subject, self.keywords, self.description),
            _font_decls(),
            styles,
            "<office:automatic-styles>" + "".join(layouts) + self.book.xml() + "</office:automatic-styles>",
            "<office:master-styles>" + "".join(masters) + "</office:master-styles>",
            f"<office:body><office:spreadsheet>{sheets}</office:spreadsheet></office:body>",
        ])


# --------------------------------------------------------------------------
# Presentations

SLIDE_W, SLIDE_H = 25.4, 19.05  # 4:3, the classic on-screen show size


class Slide:
    def __init__(self, doc, name):
        self.doc = doc
        self.name = name
        self.items = []

    def _gstyle(self, fill=None, stroke=None, pad=0.25, valign="middle", radius=None, shadow=False,
                autogrow=False):
        key = (fill, stroke, pad, valign, radius, shadow, autogrow)

        def make(n):
            a = ' draw:fill="solid" draw:fill-color="%s"' % fill if fill else ' draw:fill="none"'
            if stroke:
                width, color = stroke
                a += f' draw:stroke="solid" svg:stroke-width="{cm(width)}" svg:stroke-color="{color}"'
            else:
                a += ' draw:stroke="none"'
            a += (f' fo:padding-top="{cm(pad)}" fo:padding-bottom="{cm(pad)}"'
                  f' fo:padding-left="{cm(pad)}" fo:padding-right="{cm(pad)}"'
                  f' draw:textarea-vertical-align="{valign}"'
                  f' draw:auto-grow-height="{"true" if autogrow else "false"}" draw:auto-grow-width="false"'
                  ' fo:wrap-option="wrap"')
            if shadow:
                a += (' draw:shadow="visible" draw:shadow-offset-x="0.1cm" draw:shadow-offset-y="0.1cm"'
                      ' draw:shadow-color="#BFBFBF"')
            return f'<style:style style:name="{n}" style:family="graphic"><style:graphic-properties{a}/></style:style>'
        return self.doc.book.get("gr", key, make)

    def _paras(self, paras, defaults):
        out = []
        for para in paras:
            if not isinstance(para, P):
                para = P(para)
            props = {**defaults, **para.props}
            tprops = {k: v for k, v in props.items() if k in TEXT_KEYS}
            pprops = {k: v for k, v in props.items() if k in PARA_KEYS}
            ps = self.doc.book.para(None, pprops, prefix="P") if pprops else None
            runs = para.runs
            if tprops:
                runs = [(r, tprops) if isinstance(r, str) else (r[0], {**tprops, **r[1]})
                        for r in (runs if isinstance(runs, list) else [runs])]
            sattr = f' text:style-name="{ps}"' if ps else ""
            out.append(f"<text:p{sattr}>{runs_xml(runs, self.doc.book)}</text:p>")
        return "".join(out)

    def rect(self, x, y, w, h, fill, text=(), stroke=None, pad=0.25, valign="middle", radius=None,
             shadow=False, **textprops):
        gs = self._gstyle(fill, stroke, pad, valign, radius, shadow)
        tag = "draw:rect"
        extra = f' draw:corner-radius="{cm(radius)}"' if radius else ""
        if isinstance(text, (str, P)):
            text = [text]
        self.items.append(f'<{tag} draw:style-name="{gs}" svg:x="{cm(x)}" svg:y="{cm(y)}"'
                          f' svg:width="{cm(w)}" svg:height="{cm(h)}"{extra}>'
                          + self._paras(text, textprops) + f"</{tag}>")

    def ellipse(self, x, y, w, h, fill, text=(), stroke=None, **textprops):
        gs = self._gstyle(fill, stroke, 0.1, "middle")
        if isinstance(text, (str, P)):
            text = [text]
        self.items.append(f'<draw:ellipse draw:style-name="{gs}" svg:x="{cm(x)}" svg:y="{cm(y)}"'
                          f' svg:width="{cm(w)}" svg:height="{cm(h)}">'
                          + self._paras(text, textprops) + "</draw:ellipse>")

    def line(self, x1, y1, x2, y2, color, width=0.05):
        key = ("line", color, width)
        gs = self.doc.book.get("gr", key, lambda n: (
            f'<style:style style:name="{n}" style:family="graphic"><style:graphic-properties'
            f' draw:stroke="solid" svg:stroke-width="{cm(width)}" svg:stroke-color="{color}"'
            ' draw:fill="none"/></style:style>'))
        self.items.append(f'<draw:line draw:style-name="{gs}" svg:x1="{cm(x1)}" svg:y1="{cm(y1)}"'
                          f' svg:x2="{cm(x2)}" svg:y2="{cm(y2)}"/>')

    def text(self, x, y, w, h, paras, valign="top", pad=0.1, **textprops):
        gs = self._gstyle(None, None, pad, valign)
        if isinstance(paras, (str, P)):
            paras = [paras]
        self.items.append(f'<draw:frame draw:style-name="{gs}" svg:x="{cm(x)}" svg:y="{cm(y)}"'
                          f' svg:width="{cm(w)}" svg:height="{cm(h)}"><draw:text-box>'
                          + self._paras(paras, textprops) + "</draw:text-box></draw:frame>")

    def placeholder(self, cls, x, y, w, h, content, **textprops):
        """Title/subtitle/outline placeholders: PowerPoint shows them in the outline."""
        anchor = "middle" if cls == "title" else "top"
        ps = self.doc.book.get("pr", cls, lambda n: (
            f'<style:style style:name="{n}" style:family="presentation"'
            f' style:parent-style-name="Default-{"outline1" if cls == "outline" else cls}">'
            '<style:graphic-properties draw:fill="none" draw:stroke="none" draw:auto-grow-height="false"'
            f' draw:textarea-vertical-align="{anchor}"/></style:style>'))
        if cls == "outline":
            body = self._outline(content, textprops)
        else:
            if isinstance(content, (str, P)):
                content = [content]
            body = self._paras(content, textprops)
        self.items.append(f'<draw:frame presentation:style-name="{ps}" draw:layer="layout"'
                          f' svg:x="{cm(x)}" svg:y="{cm(y)}" svg:width="{cm(w)}" svg:height="{cm(h)}"'
                          f' presentation:class="{cls}"><draw:text-box>{body}</draw:text-box></draw:frame>')

    def _outline(self, items, textprops, level=1):
        out = ['<text:list text:style-name="LOUT">' if level == 1 else "<text:list>"]
        for it in items:
            sub = None
            if isinstance(it, tuple) and len(it) == 2 and isinstance(it[1], list):
                it, sub = it
            props = dict(textprops)
            if level > 1:
                props["size"] = max(12, props.get("size", 22) - 4)
                props.setdefault("color", "#595959")
            out.append("<text:list-item>" + self._paras([it], props))
            if sub:
                out.append(self._outline(sub, textprops, level + 1))
            out.append("</text:list-item>")
        out.append("</text:list>")
        return "".join(out)

    def title(self, text, **props):
        t = self.doc.theme
        self.placeholder("title", 1.4, 0.9, SLIDE_W - 2.8, 2.2, text,
                         **{"font": "sans", "size": 30, "bold": True, "color": t["title"], **props})

    def bullets(self, items, x=1.5, y=3.6, w=None, h=None, **props):
        t = self.doc.theme
        w = w or SLIDE_W - 3.0
        h = h or SLIDE_H - y - 2.0
        self.placeholder("outline", x, y, w, h, items,
                         **{"font": "sans", "size": 22, "color": t["text"], "mb": 0.25, **props})

    def xml(self):
        return (f'<draw:page draw:name={quoteattr(self.name)} draw:style-name="dp1"'
                ' draw:master-page-name="Default" presentation:presentation-page-layout-name="AL1">'
                + "".join(self.items) + "</draw:page>")


class ImpressDoc:
    """theme keys: bg, accent, accent2, title, text, light, footer."""

    def __init__(self, title, theme, subject="", keywords=(), description="", master_deco=None):
        self.title = title
        self.theme = theme
        self.subject = subject
        self.keywords = keywords
        self.description = description
        self.slides = []
        self.book = StyleBook()
        self.master = Slide(self, "master")
        if master_deco:
            master_deco(self.master, theme)

    def slide(self, name):
        s = Slide(self, name)
        self.slides.append(s)
        return s

    def xml(self):
        t = self.theme
        western, asian = FONTS["sans"]
        slides = "".join(s.xml() for s in self.slides)
        master_items = "".join(self.master.items)

        def pres_style(name, parent, size, bold=False, color=None):
            tp = text_props_xml({"font": "sans", "size": size, "bold": bold, "color": color})
            par = attr("style:parent-style-name", parent) if parent else ""
            return (f'<style:style style:name="{name}" style:family="presentation"{par}>'
                    '<style:graphic-properties draw:stroke="none" draw:fill="none"/>'
                    f"{tp}</style:style>")
        styles = ("<office:styles>"
                  '<style:default-style style:family="graphic"><style:graphic-properties'
                  ' svg:stroke-color="#3465A4" draw:fill-color="#729FCF"/>'
                  '<style:paragraph-properties style:writing-mode="lr-tb"/>'
                  f'<style:text-properties style:font-name="{western}" fo:font-size="18pt"'
                  ' fo:language="en" fo:country="US"'
                  f' style:font-name-asian="{asian}" style:font-size-asian="18pt"'
                  ' style:language-asian="zh" style:country-asian="TW"/></style:default-style>'
                  + pres_style("Default-title", None, 30, True, t["title"])
                  + pres_style("Default-subtitle", None, 20, False, t["text"])
                  + pres_style("Default-outline1", None, 22, False, t["text"])
                  + "".join(pres_style(f"Default-outline{i}", f"Default-outline{i - 1}", max(12, 22 - 3 * (i - 1)))
                            for i in range(2, 10))
                  + pres_style("Default-notes", None, 14)
                  + '<style:style style:name="Default-background" style:family="presentation">'
                  '<style:graphic-properties draw:stroke="none" draw:fill="solid"'
                  f' draw:fill-color="{t["bg"]}"/></style:style>'
                  + '<style:style style:name="Default-backgroundobjects" style:family="presentation"/>'
                  "</office:styles>")
        bullet_levels = "".join(
            f'<text:list-level-style-bullet text:level="{i}" text:bullet-char="{"●" if i == 1 else "–"}">'
            f'<style:list-level-properties text:space-before="{cm(0.9 * (i - 1))}" text:min-label-width="0.9cm"/>'
            f'<style:text-properties fo:color="{t["accent"]}" fo:font-size="{"70%" if i == 1 else "100%"}"/>'
            "</text:list-level-style-bullet>" for i in range(1, 4))
        auto = ('<style:page-layout style:name="PM1"><style:page-layout-properties fo:margin-top="0cm"'
                ' fo:margin-bottom="0cm" fo:margin-left="0cm" fo:margin-right="0cm"'
                f' fo:page-width="{cm(SLIDE_W)}" fo:page-height="{cm(SLIDE_H)}"'
                ' style:print-orientation="landscape"/></style:page-layout>'
                '<style:style style:name="dp1" style:family="drawing-page">'
                '<style:drawing-page-properties presentation:background-visible="true"'
                ' presentation:background-objects-visible="true" presentation:display-footer="false"'
                ' presentation:display-page-number="false" presentation:display-date-time="false"/></style:style>'
                '<style:style style:name="dpm" style:family="drawing-page">'
                f'<style:drawing-page-properties draw:fill="solid" draw:fill-color="{t["bg"]}"/></style:style>'
                f'<text:list-style style:name="LOUT">{bullet_levels}</text:list-style>'
                + self.book.xml())
        master = ('<office:master-styles><draw:layer-set><draw:layer draw:name="layout"/>'
                  '<draw:layer draw:name="background"/><draw:layer draw:name="backgroundobjects"/>'
                  '<draw:layer draw:name="controls"/><draw:layer draw:name="measurelines"/></draw:layer-set>'
                  '<style:master-page style:name="Default" style:page-layout-name="PM1" draw:style-name="dpm">'
                  f"{master_items}</style:master-page></office:master-styles>")
        return _document("application/vnd.oasis.opendocument.presentation", [
            _meta(self.title, self.subject, self.keywords, self.description),
            _font_decls(),
            styles,
            "<office:automatic-styles>" + auto + "</office:automatic-styles>",
            master,
            f"<office:body><office:presentation>{slides}</office:presentation></office:body>",
        ])
