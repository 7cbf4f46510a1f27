// Draws Quillmere's built-in pictures and writes them as PNG files.
//
//   draw_pictures OUTDIR [--preview PREVIEWDIR]
//
// Every picture is drawn here from scratch: the 16 x 16 glyphs are pixel
// grids typed in below (so each pixel is chosen, not left to antialiasing),
// the larger pictures are painted with QPainter. With --preview the program
// also writes a contact sheet (small pictures scaled up on their tab faces)
// and a mock of the banner joined to its filler, for judging by eye.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Colours

struct AppColours {
  QRgb base;   // the application's own colour
  QRgb dark;   // outlines and shading
  QRgb light;  // tints on pages and highlights
};

const AppColours kWord{0xFF2B579A, 0xFF173A70, 0xFFBCD0EE};
const AppColours kExcel{0xFF1E7145, 0xFF0E4A2A, 0xFFB5DEC4};
const AppColours kPowerPoint{0xFFD24726, 0xFF8A2810, 0xFFF7C8B6};
const AppColours kAccess{0xFFA4373A, 0xFF5A1417, 0xFFEBB9BA};
const AppColours kPublisher{0xFF0A7A6C, 0xFF03473F, 0xFFA9DDD5};
const AppColours kOutlookToday{0xFFF2A900, 0xFF6E4A00, 0xFFFFE29A};
const AppColours kWeb{0xFF5749C8, 0xFF272070, 0xFFB3ACF0};

// Program colours: the quill and the banner.
const QRgb kQuill = 0xFF3F7FD6;
const QRgb kQuillDark = 0xFF173D78;
const QRgb kQuillLight = 0xFFB4D2F7;

const QRgb kWhite = 0xFFFFFFFF;
const QRgb kPageLine = 0xFF9AA3AF;
const QRgb kFold = 0xFFD3D8DF;
const QRgb kInk = 0xFF2E3440;

// ---------------------------------------------------------------------------
// Pixel grids

using Palette = std::map<char, QRgb>;

// Builds an image from rows of characters; '.' is transparent and every other
// character must be in the palette.
QImage fromGrid(const std::vector<const char*>& rows, const Palette& palette) {
  const int h = int(rows.size());
  const int w = int(std::strlen(rows.front()));
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < h; ++y) {
    if (int(std::strlen(rows[y])) != w) {
      std::fprintf(stderr, "grid row %d has the wrong width\n", y);
      std::exit(2);
    }
    for (int x = 0; x < w; ++x) {
      const char c = rows[y][x];
      if (c == '.') continue;
      const auto it = palette.find(c);
      if (it == palette.end()) {
        std::fprintf(stderr, "grid colour '%c' is not in the palette\n", c);
        std::exit(2);
      }
      img.setPixel(x, y, it->second);
    }
  }
  return img;
}

Palette appPalette(const AppColours& app) {
  return {{'d', app.dark}, {'c', app.base},  {'l', app.light},
          {'w', kWhite},   {'g', kPageLine}, {'f', kFold}};
}

// ---------------------------------------------------------------------------
// 16 x 16 tab glyphs

QImage tabWord() {
  return fromGrid({".dddddddddd.....", ".dwwwwwwwwdd....", ".dwggggggwdfd...", ".dwwwwwwwwdffd..",
                   ".dwggggwwwddddd.", ".dwwwwwwwwwwwwd.", ".dwwwwwwwwwwwwd.", ".dwccwwwwwwccwd.",
                   ".dwccwwwwwwccwd.", ".dwccwwccwwccwd.", ".dwccwccccwccwd.", ".dwccccwwccccwd.",
                   ".dwcccwwwwcccwd.", ".dwccwwwwwwccwd.", ".dwwwwwwwwwwwwd.", ".dddddddddddddd."},
                  appPalette(kWord));
}

QImage tabExcel() {
  return fromGrid({".dddddddddddddd.", ".dccccccccccccd.", ".dccccccccccccd.", ".dddddddddddddd.",
                   ".dccdwwwwlwwwwd.", ".dccdwwwwlwwwwd.", ".dccdllllllllld.", ".dccdwwwwlwwwwd.",
                   ".dccdwwwwlwwwwd.", ".dccdllllllllld.", ".dccdwwwwlwwwwd.", ".dccdwwwwlwwwwd.",
                   ".dccdllllllllld.", ".dccdwwwwlwwwwd.", ".dccdwwwwlwwwwd.", ".dddddddddddddd."},
                  appPalette(kExcel));
}

QImage tabPowerPoint() {
  return fromGrid({"................", "dddddddddddddddd", ".dwwwwwwwwwwwwd.", ".dwwccllwwwwwwd.",
                   ".dwccclllwgggwd.", ".dwccclllwwwwwd.", ".dwccccccwgggwd.", ".dwccccccwwwwwd.",
                   ".dwwccccwwgggwd.", ".dwwwwwwwwwwwwd.", "dddddddddddddddd", ".......dd.......",
                   "......d..d......", ".....d....d.....", "....d......d....", "................"},
                  appPalette(kPowerPoint));
}

QImage tabAccess() {
  Palette p = appPalette(kAccess);
  p['h'] = 0xFFC9585C;  // sheen on the lit side of the drum
  p['m'] = 0xFF7A2326;  // the shaded side
  return fromGrid({"....dddddddd....", "..ddlllllllldd..", ".dlllllllllllld.", ".dddllllllllddd.",
                   ".dhcddddddddcmd.", ".dhhcccccccccmd.", ".dhhcccccccccmd.", ".dddccccccccddd.",
                   ".dhcddddddddcmd.", ".dhhcccccccccmd.", ".dhhcccccccccmd.", ".dddccccccccddd.",
                   ".dhcddddddddcmd.", ".dhhcccccccccmd.", "..ddccccccccdd..", "....dddddddd...."},
                  p);
}

QImage tabPublisher() {
  return fromGrid({".dddddddddd.....", ".dwwwwwwwwdd....", ".dwccccccwdfd...", ".dwccccwcwdffd..",
                   ".dwccclccwddddd.", ".dwcclllcwgggwd.", ".dwclllllwwwwwd.", ".dwwwwwwwwwwwwd.",
                   ".dwccccccccccwd.", ".dwwwwwwwwwwwwd.", ".dwgggggwggggwd.", ".dwwwwwwwwwwwwd.",
                   ".dwgggggwggggwd.", ".dwwwwwwwwwwwwd.", ".dwgggggwggggwd.", ".dddddddddddddd."},
                  appPalette(kPublisher));
}

QImage tabOutlookToday() {
  Palette p = appPalette(kOutlookToday);
  p['s'] = 0xFFE07B00;  // the sun's rays, a shade deeper than the header
  return fromGrid({"...dd......dd...", ".dddddddddddddd.", ".dcddccccccddcd.", ".dccccccccccccd.",
                   ".dccccccccccccd.", ".dddddddddddddd.", ".dwwwwwwwwwwwwd.", ".dwwwwwsswwwwwd.",
                   ".dwwwswwwwswwwd.", ".dwwwwlcclwwwwd.", ".dwwswccccwswwd.", ".dwwswccccwswwd.",
                   ".dwwwwlcclwwwwd.", ".dwwwswwwwswwwd.", ".dwwwwwsswwwwwd.", ".dddddddddddddd."},
                  p);
}

QImage tabTheWeb() {
  Palette p = appPalette(kWeb);
  p['h'] = 0xFF7C70E0;  // lit side of the globe
  p['m'] = 0xFF3F3399;  // shaded side
  p['w'] = 0xFFE4E1FF;  // meridians and parallels
  return fromGrid({"................", ".....ddddd......", "...ddwhwcwdd....", "..dhhwhwcwccd...",
                   ".dhhwhhwccwccd..", ".dhhwhhwccwccd..", "dhhwhhcwcccwccd.", "dhhwhccwcccwcmd.",
                   "dwwwwwwwwwwwwwd.", "dccwcccwcccwmmd.", "dccwcccwccmwmmd.", ".dccwccwcmwmmd..",
                   ".dccwccwmmwmmd..", "..dccwcwmwmmd...", "...ddwcwmwdd....", ".....ddddd......"},
                  p);
}

// The window icon at 16 x 16: a quill laid across a written page.
QImage quill16() {
  return fromGrid({".............FFF", "...........FFhsF", ".........FFhhsfF", "........FhhhsfF.",
                   "ooooooFFhhhsfF..", "owwwwFhhhsfF....", "owwwFhhhsfFo....", "owgFhhhsfFgo....",
                   "owwFhhsfFwwo....", "owggFFsFgggo....", "owwwwnwwwwwo....", "owggnggggwwo....",
                   "owwnwwwwwwwo....", "owNwggggggwo....", "oNwwwwwwwwwo....", "oooooooooooo...."},
                  {{'o', 0xFF4B5563},
                   {'w', kWhite},
                   {'g', kPageLine},
                   {'F', kQuillDark},
                   {'f', kQuill},
                   {'h', kQuillLight},
                   {'s', kWhite},
                   {'n', 0xFF5B4630},
                   {'N', kInk}});
}

// ---------------------------------------------------------------------------
// Painted pictures

// A quill in local coordinates: the nib at the origin, the tip at (len, 0),
// the broad side of the vane towards negative y.
struct Quill {
  QPainterPath vane;
  QPainterPath shaft;
  QPainterPath barrel;  // the bare lower end of the quill, ending in the nib
};

Quill makeQuill(qreal len, qreal width, bool notched) {
  Quill q;
  const qreal a = 0.30 * len;  // where the vane starts
  QPainterPath v;
  v.moveTo(a, 0);
  v.cubicTo(a + 0.06 * len, -width * 1.05, 0.72 * len, -width * 1.02, len, 0);
  v.cubicTo(0.80 * len, width * 0.62, a + 0.14 * len, width * 0.70, a + 0.02 * len, 0);
  v.closeSubpath();
  if (notched) {
    // Two small splits in the vane make it read as a feather, not a leaf.
    QPainterPath cut;
    cut.moveTo(0.52 * len, -width * 1.2);
    cut.lineTo(0.60 * len, -width * 0.35);
    cut.lineTo(0.57 * len, -width * 1.2);
    cut.closeSubpath();
    cut.moveTo(0.66 * len, width * 0.9);
    cut.lineTo(0.72 * len, width * 0.22);
    cut.lineTo(0.70 * len, width * 0.9);
    cut.closeSubpath();
    v = v.subtracted(cut);
  }
  q.vane = v;

  const qreal sw = std::max<qreal>(0.7, len * 0.018);
  QPainterPath s;
  s.moveTo(a * 0.9, -sw);
  s.lineTo(0.97 * len, -sw * 0.15);
  s.lineTo(0.97 * len, sw * 0.15);
  s.lineTo(a * 0.9, sw);
  s.closeSubpath();
  q.shaft = s;

  const qreal bw = std::max<qreal>(1.0, len * 0.03);
  QPainterPath b;
  b.moveTo(0, 0);
  b.lineTo(0.08 * len, -bw * 0.8);
  b.lineTo(a + 0.04 * len, -bw);
  b.lineTo(a + 0.04 * len, bw);
  b.lineTo(0.08 * len, bw * 0.8);
  b.closeSubpath();
  q.barrel = b;
  return q;
}

// Places a quill with its nib at `nib`, pointing at `angleDeg` (0 is to the
// right, positive turns clockwise on screen).
QTransform quillTransform(QPointF nib, qreal angleDeg) {
  QTransform t;
  t.translate(nib.x(), nib.y());
  t.rotate(angleDeg);
  return t;
}

QPainterPath foldedPage(const QRectF& r, qreal fold) {
  QPainterPath p;
  p.moveTo(r.left(), r.top());
  p.lineTo(r.right() - fold, r.top());
  p.lineTo(r.right(), r.top() + fold);
  p.lineTo(r.right(), r.bottom());
  p.lineTo(r.left(), r.bottom());
  p.closeSubpath();
  return p;
}

QPainterPath foldFlap(const QRectF& r, qreal fold) {
  QPainterPath p;
  p.moveTo(r.right() - fold, r.top());
  p.lineTo(r.right() - fold, r.top() + fold);
  p.lineTo(r.right(), r.top() + fold);
  p.closeSubpath();
  return p;
}

// The window icon drawn for a 32 x 32 grid and painted at `size` pixels: the
// desktop's icon sizes from 22 up, and twice the size for HiDPI screens.
QImage quillIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (size != 32) p.scale(size / 32.0, size / 32.0);

  // The page, on whole pixels so its edges stay sharp.
  const QRectF page(2.5, 7.5, 19, 23);
  p.setPen(QPen(QColor(0x4B5563), 1));
  p.setBrush(Qt::white);
  p.drawPath(foldedPage(page, 5));
  p.setBrush(QColor(kFold));
  p.drawPath(foldFlap(page, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kPageLine));
  for (int y : {14, 17, 20, 23, 26}) p.drawRect(QRect(5, y, y == 26 ? 8 : 12, 1));

  // The quill across it.
  const QTransform t = quillTransform(QPointF(5.0, 29.0), -48);
  const Quill q = makeQuill(35, 6.2, false);
  p.setTransform(t, true);
  p.setPen(QPen(QColor(kQuillDark), 1.1));
  QLinearGradient g(0, -6, 0, 5);
  g.setColorAt(0, QColor(kQuillLight));
  g.setColorAt(0.55, QColor(kQuill));
  g.setColorAt(1, QColor(0x2D63B3));
  p.setBrush(g);
  p.drawPath(q.vane);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF4F8FF));
  p.drawPath(q.shaft);
  p.setBrush(QColor(0x6B5236));
  p.drawPath(q.barrel);
  p.setBrush(QColor(kInk));
  QPainterPath nib;
  nib.moveTo(-0.6, 0);
  nib.lineTo(3.2, -1.1);
  nib.lineTo(3.2, 1.1);
  nib.closeSubpath();
  p.drawPath(nib);
  return img;
}

// --- The window icon as SVG ------------------------------------------------

// SVG path data of a painter path, in the coordinates `t` maps it to.
QString svgPath(const QPainterPath& path, const QTransform& t = QTransform()) {
  const QPainterPath mapped = t.map(path);
  QString d;
  const auto num = [](qreal v) { return QString::number(v, 'f', 3); };
  for (int i = 0; i < mapped.elementCount(); ++i) {
    const QPainterPath::Element e = mapped.elementAt(i);
    const QString xy = num(e.x) + QLatin1Char(',') + num(e.y);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        d += QStringLiteral("M") + xy + QLatin1Char(' ');
        break;
      case QPainterPath::LineToElement:
        d += QStringLiteral("L") + xy + QLatin1Char(' ');
        break;
      case QPainterPath::CurveToElement:
        d += QStringLiteral("C") + xy + QLatin1Char(' ');
        break;
      case QPainterPath::CurveToDataElement:
        d += xy + QLatin1Char(' ');
        break;
    }
  }
  return d.trimmed();
}

QString svgColour(QRgb rgb) {
  return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// The same drawing as quillIcon, on the same 32 x 32 grid, as SVG.
QString quillSvg() {
  const QRectF page(2.5, 7.5, 19, 23);
  const QTransform t = quillTransform(QPointF(5.0, 29.0), -48);
  const Quill q = makeQuill(35, 6.2, false);
  QPainterPath nib;
  nib.moveTo(-0.6, 0);
  nib.lineTo(3.2, -1.1);
  nib.lineTo(3.2, 1.1);
  nib.closeSubpath();
  // The vane's gradient runs across the quill, in the quill's own coordinates.
  const QPointF g0 = t.map(QPointF(0, -6)), g1 = t.map(QPointF(0, 5));
  const auto num = [](qreal v) { return QString::number(v, 'f', 3); };
  QString lines;
  for (int y : {14, 17, 20, 23, 26}) {
    lines += QStringLiteral("  <rect x=\"5\" y=\"%1\" width=\"%2\" height=\"1\" fill=\"%3\"/>\n")
                 .arg(y)
                 .arg(y == 26 ? 8 : 12)
                 .arg(svgColour(kPageLine));
  }
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<!-- Quillmere's icon: a quill laid across a written page. Drawn by "
             "tools/draw_pictures. -->\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
             "viewBox=\"0 0 32 32\">\n"
             "  <defs>\n"
             "    <linearGradient id=\"vane\" gradientUnits=\"userSpaceOnUse\" x1=\"%1\" "
             "y1=\"%2\" x2=\"%3\" y2=\"%4\">\n"
             "      <stop offset=\"0\" stop-color=\"%5\"/>\n"
             "      <stop offset=\"0.55\" stop-color=\"%6\"/>\n"
             "      <stop offset=\"1\" stop-color=\"#2d63b3\"/>\n"
             "    </linearGradient>\n"
             "  </defs>\n"
             "  <path d=\"%7\" fill=\"#ffffff\" stroke=\"#4b5563\" stroke-width=\"1\"/>\n"
             "  <path d=\"%8\" fill=\"%9\" stroke=\"#4b5563\" stroke-width=\"1\"/>\n")
             .arg(num(g0.x()), num(g0.y()), num(g1.x()), num(g1.y()), svgColour(kQuillLight),
                  svgColour(kQuill), svgPath(foldedPage(page, 5)), svgPath(foldFlap(page, 5)),
                  svgColour(kFold)) +
         lines +
         QStringLiteral(
             "  <path d=\"%1\" fill=\"url(#vane)\" stroke=\"%2\" stroke-width=\"1.1\"/>\n"
             "  <path d=\"%3\" fill=\"#f4f8ff\"/>\n"
             "  <path d=\"%4\" fill=\"#6b5236\"/>\n"
             "  <path d=\"%5\" fill=\"%6\"/>\n"
             "</svg>\n")
             .arg(svgPath(q.vane, t), svgColour(kQuillDark), svgPath(q.shaft, t),
                  svgPath(q.barrel, t), svgPath(nib, t), svgColour(kInk));
}

bool saveText(const QString& text, const QDir& dir, const char* name) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
  }
  std::printf("wrote %s\n", qPrintable(path));
  return true;
}

// --- Banner ---------------------------------------------------------------

constexpr int kBannerW = 528;
constexpr int kBannerH = 65;
constexpr int kFillerW = 9;
// Everything drawn on top of the background stays left of this column, so
// the banner's right edge is background only and meets the filler cleanly.
constexpr int kBannerDecorLimit = 470;

// The background depends on y alone, so any column of it is the filler.
void paintBannerBackground(QPainter& p, int w) {
  QLinearGradient g(0, 0, 0, kBannerH);
  g.setColorAt(0.00, QColor(0x3A6BB8));
  g.setColorAt(0.45, QColor(0x2A5398));
  g.setColorAt(1.00, QColor(0x1B396E));
  p.fillRect(QRect(0, 0, w, kBannerH), g);
  p.fillRect(QRect(0, 0, w, 1), QColor(0x6F97D6));             // top light
  p.fillRect(QRect(0, kBannerH - 2, w, 1), QColor(0x16305D));  // bottom shade
  p.fillRect(QRect(0, kBannerH - 1, w, 1), QColor(0x10244A));
}

QFont bannerFont(int pixelSize, bool bold) {
  QFont f(QStringLiteral("Noto Sans CJK TC"));
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// The banner, drawn for its 528 x 65 grid and painted `scale` times as large.
QImage banner(int scale) {
  QImage img(kBannerW * scale, kBannerH * scale, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (scale != 1) p.scale(scale, scale);
  paintBannerBackground(p, kBannerW);

  p.setClipRect(QRect(0, 0, kBannerDecorLimit, kBannerH));

  // A soft glow behind the emblem and the name, fading out well before the
  // right edge.
  {
    QRadialGradient glow(QPointF(120, 30), 190);
    glow.setColorAt(0, QColor(255, 255, 255, 46));
    glow.setColorAt(0.6, QColor(255, 255, 255, 14));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 1, kBannerDecorLimit, kBannerH - 3), glow);
  }

  // Faint flourishes of ink on the right, like pen strokes.
  {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
      QPainterPath s;
      const qreal y0 = 58 - i * 9;
      s.moveTo(300 + i * 18, y0);
      s.cubicTo(350 + i * 18, y0 - 40, 400 + i * 10, y0 + 18, 462, y0 - 30 + i * 4);
      QLinearGradient fade(300, 0, 465, 0);
      fade.setColorAt(0, QColor(255, 255, 255, 0));
      fade.setColorAt(0.45, QColor(255, 255, 255, 34 - i * 8));
      fade.setColorAt(1, QColor(255, 255, 255, 0));
      p.setPen(QPen(QBrush(fade), 1.6 - i * 0.3, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(s);
    }
  }

  // The emblem: a large quill, white with a pale blue shade.
  {
    const Quill q = makeQuill(60, 10.5, true);
    p.save();
    p.setTransform(quillTransform(QPointF(16, 57), -52), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.translate(1.5, 1.5);
    p.drawPath(q.vane);
    p.translate(-1.5, -1.5);
    QLinearGradient g(0, -12, 0, 8);
    g.setColorAt(0, QColor(0xFFFFFF));
    g.setColorAt(0.5, QColor(0xE3EEFD));
    g.setColorAt(1, QColor(0x9DBCE8));
    p.setBrush(g);
    p.drawPath(q.vane);
    p.setBrush(QColor(0xFFFFFF));
    p.drawPath(q.shaft);
    p.setBrush(QColor(0xD9C7A8));
    p.drawPath(q.barrel);
    QPainterPath nib;
    nib.moveTo(-1, 0);
    nib.lineTo(5.5, -1.9);
    nib.lineTo(5.5, 1.9);
    nib.closeSubpath();
    p.setBrush(QColor(0x0F1E3A));
    p.drawPath(nib);
    p.restore();
    // A drop of ink at the nib.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0F1E3A));
    p.drawEllipse(QPointF(14.8, 58.3), 2.4, 1.3);
  }

  // The name, with a subtle shadow.
  const QFont nameFont = bannerFont(32, true);
  const QString name = QStringLiteral("Quillmere");
  const QPointF namePos(62, 43);
  {
    QPainterPath t;
    t.addText(namePos, nameFont, name);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(t.translated(1, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(t);
  }
  const qreal nameRight = namePos.x() + QFontMetricsF(nameFont).horizontalAdvance(name);

  // A thin rule, then the subtitle.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawRect(QRectF(std::round(nameRight) + 14, 20, 1, 27));
  {
    const QFont subFont = bannerFont(20, false);
    QPainterPath t;
    t.addText(QPointF(std::round(nameRight) + 29, 41), subFont, QStringLiteral("範本瀏覽"));
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(t.translated(0.8, 1.2));
    p.setBrush(QColor(0xD6E4FA));
    p.drawPath(t);
  }
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

// True when every column from kBannerDecorLimit on equals the last one, so
// the filler can repeat that column without a visible join.
bool bannerEdgeIsPlain(const QImage& bannerImg, int scale) {
  const int w = bannerImg.width();
  for (int y = 0; y < bannerImg.height(); ++y)
    for (int x = kBannerDecorLimit * scale; x < w; ++x)
      if (bannerImg.pixel(x, y) != bannerImg.pixel(w - 1, y)) return false;
  return true;
}

// The filler is the banner's own right-hand column, repeated.
QImage bannerFiller(const QImage& bannerImg, int scale) {
  QImage img(kFillerW * scale, bannerImg.height(), QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixel(x, y, bannerImg.pixel(bannerImg.width() - 1, y));
  return img;
}

// --- Default template icons (102 x 102) -------------------------------------

enum class Glyph { Word, Excel, PowerPoint, Access, Publisher, Web };

QColor withAlpha(QRgb rgb, int alpha) {
  QColor c(rgb);
  c.setAlpha(alpha);
  return c;
}

// The application's glyph, white, centred in `box` (the badge's face).
void paintBadgeGlyph(QPainter& p, Glyph glyph, const QRectF& box, const AppColours& app) {
  const QPointF c = box.center();
  const qreal s = box.width();
  p.save();
  switch (glyph) {
    case Glyph::Word: {
      QFont f(QStringLiteral("Noto Sans CJK TC"));
      f.setPixelSize(int(s * 0.74));
      f.setBold(true);
      QPainterPath t;
      t.addText(0, 0, f, QStringLiteral("W"));
      const QRectF br = t.boundingRect();
      t.translate(c.x() - br.center().x(), c.y() - br.center().y());
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawPath(t);
      break;
    }
    case Glyph::Excel: {
      // A sheet: header row and column filled, cells in a grid.
      const QRectF r(std::round(c.x() - s * 0.33), std::round(c.y() - s * 0.30),
                     std::round(s * 0.66), std::round(s * 0.60));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawRect(r);
      p.setBrush(QColor(app.base));
      const qreal cw = r.width() / 4, ch = r.height() / 4;
      for (int i = 1; i < 4; ++i) {
        p.drawRect(QRectF(std::round(r.left() + i * cw) - 1, r.top() + ch, 2, r.height() - ch));
        p.drawRect(QRectF(r.left() + cw, std::round(r.top() + i * ch) - 1, r.width() - cw, 2));
      }
      p.setBrush(QColor(app.light));
      p.drawRect(QRectF(r.left() + cw + 1, r.top() + ch + 1, cw - 2, ch - 2));
      break;
    }
    case Glyph::PowerPoint: {
      // A pie chart with one slice drawn out.
      const qreal r = s * 0.30;
      const QRectF pie(c.x() - r - s * 0.03, c.y() - r + s * 0.03, 2 * r, 2 * r);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawPie(pie, 90 * 16, 270 * 16);
      p.setBrush(QColor(app.light));
      p.drawPie(pie.translated(s * 0.07, -s * 0.07), 0, 90 * 16);
      break;
    }
    case Glyph::Access: {
      // A stack of disks: a database.
      const qreal w = s * 0.56, eh = s * 0.18;
      const qreal left = c.x() - w / 2, top = c.y() - s * 0.30;
      const qreal bodyH = s * 0.50;
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      QPainterPath body;
      body.addRect(QRectF(left, top + eh / 2, w, bodyH));
      body.addEllipse(QRectF(left, top + bodyH, w, eh));
      p.drawPath(body.simplified());
      p.setPen(QPen(QColor(app.base), s * 0.045));
      p.setBrush(Qt::NoBrush);
      for (int i = 1; i <= 2; ++i) {
        const qreal y = top + i * bodyH / 3;
        p.drawArc(QRectF(left, y, w, eh), 180 * 16, 180 * 16);
      }
      p.setPen(QPen(QColor(app.base), s * 0.035));
      p.setBrush(QColor(app.light));
      p.drawEllipse(QRectF(left + s * 0.02, top + s * 0.015, w - s * 0.04, eh - s * 0.03));
      break;
    }
    case Glyph::Publisher: {
      // A laid-out page: picture, headline and two columns.
      const QRectF r(std::round(c.x() - s * 0.27), std::round(c.y() - s * 0.34),
                     std::round(s * 0.54), std::round(s * 0.68));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawRect(r);
      const qreal m = std::round(s * 0.06);
      const QRectF pic(r.left() + m, r.top() + m, r.width() - 2 * m, std::round(r.height() * 0.36));
      p.setBrush(QColor(app.base));
      p.drawRect(pic);
      QPainterPath hill;
      hill.moveTo(pic.left(), pic.bottom());
      hill.lineTo(pic.left() + pic.width() * 0.35, pic.top() + pic.height() * 0.40);
      hill.lineTo(pic.left() + pic.width() * 0.58, pic.top() + pic.height() * 0.70);
      hill.lineTo(pic.left() + pic.width() * 0.75, pic.top() + pic.height() * 0.52);
      hill.lineTo(pic.right(), pic.bottom());
      hill.closeSubpath();
      p.setBrush(QColor(app.light));
      p.drawPath(hill);
      p.drawEllipse(QPointF(pic.right() - pic.width() * 0.2, pic.top() + pic.height() * 0.3),
                    s * 0.035, s * 0.035);
      p.setBrush(QColor(app.base));
      const qreal lh = std::max<qreal>(2, std::round(s * 0.045));
      qreal y = pic.bottom() + m;
      const qreal colW = (r.width() - 3 * m) / 2;
      for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(r.left() + m, y, colW, lh));
        p.drawRect(QRectF(r.left() + 2 * m + colW, y, colW, lh));
        y += lh * 2;
      }
      break;
    }
    case Glyph::Web: {
      // A globe of meridians and parallels.
      const qreal r = s * 0.32;
      const qreal pw = s * 0.05;
      p.setPen(QPen(Qt::white, pw));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, r, r);
      p.drawEllipse(c, r * 0.45, r);
      p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
      p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
      const qreal dy = r * 0.52, dx = std::sqrt(r * r - dy * dy);
      p.drawLine(QPointF(c.x() - dx, c.y() - dy), QPointF(c.x() + dx, c.y() - dy));
      p.drawLine(QPointF(c.x() - dx, c.y() + dy), QPointF(c.x() + dx, c.y() + dy));
      break;
    }
  }
  p.restore();
}

// What is on the page behind the badge, tinted for the application.
void paintPageContent(QPainter& p, Glyph glyph, const QRectF& area, const AppColours& app) {
  // `area` is the writable part of the page; the badge covers its lower
  // right, so long things stay in the upper part.
  const QColor line(0xC6CCD4);
  const QColor tint(app.light);
  const QColor base(app.base);
  const qreal L = area.left(), T = area.top(), W = area.width();
  p.save();
  p.setPen(Qt::NoPen);
  auto bar = [&](qreal x, qreal y, qreal w, qreal h, const QColor& col) {
    p.setBrush(col);
    p.drawRect(QRectF(x, y, w, h));
  };
  switch (glyph) {
    case Glyph::Word: {
      bar(L, T, W * 0.62, 4, base);
      qreal y = T + 10;
      for (int i = 0; i < 9; ++i, y += 6) {
        const qreal w = i < 5 ? (i % 3 == 2 ? W * 0.8 : W) : W * 0.38;
        bar(L, y, w, 2, line);
      }
      break;
    }
    case Glyph::Excel: {
      const int cols = 4, rows = 9;
      const qreal cw = std::floor(W / cols), ch = 6;
      bar(L, T, cw * cols, ch, tint);
      p.setBrush(line);
      for (int r = 0; r <= rows; ++r) {
        const qreal w = r > 5 ? cw * 2 : cw * cols;
        p.drawRect(QRectF(L, T + r * ch, w + 1, 1));
      }
      for (int c = 0; c <= cols; ++c) {
        const qreal h = c > 2 ? ch * 5 : ch * rows;
        p.drawRect(QRectF(L + c * cw, T, 1, h));
      }
      break;
    }
    case Glyph::PowerPoint: {
      // A slide: title bar and a few bullet points.
      const QRectF slide(L, T, W, std::round(W * 0.62));
      p.setBrush(QColor(0xFFF4EE));
      p.drawRect(slide);
      bar(slide.left(), slide.top(), slide.width(), 6, tint);
      bar(slide.left() + 4, slide.top() + 2, slide.width() * 0.5, 2, base);
      for (int i = 0; i < 3; ++i) {
        const qreal y = slide.top() + 12 + i * 7;
        p.setBrush(base);
        p.drawEllipse(QPointF(slide.left() + 6, y + 1), 1.5, 1.5);
        bar(slide.left() + 10, y, slide.width() * (0.6 - 0.1 * i), 2, line);
      }
      qreal y = slide.bottom() + 6;
      for (int i = 0; i < 3; ++i, y += 6) bar(L, y, W * 0.38, 2, line);
      break;
    }
    case Glyph::Access: {
      // A table: a tinted header and striped rows.
      bar(L, T, W, 6, tint);
      for (int r = 0; r < 8; ++r) {
        const qreal y = T + 8 + r * 6;
        const qreal w = r < 4 ? W : W * 0.38;
        if (r % 2 == 0) bar(L, y - 1, w, 5, QColor(0xF4F0F0));
        bar(L + 2, y + 1, w * 0.22, 2, base);
        if (r < 4)
          bar(L + W * 0.34, y + 1, W * 0.55, 2, line);
        else
          bar(L + W * 0.28, y + 1, W * 0.08, 2, line);
      }
      break;
    }
    case Glyph::Publisher: {
      bar(L, T, W, 14, tint);
      bar(L, T + 18, W * 0.7, 3, base);
      const qreal colW = (W - 4) / 2;
      for (int i = 0; i < 4; ++i) {
        bar(L, T + 25 + i * 5, colW, 2, line);
        bar(L + colW + 4, T + 25 + i * 5, colW, 2, line);
      }
      for (int i = 0; i < 3; ++i) bar(L, T + 47 + i * 5, colW, 2, line);
      break;
    }
    case Glyph::Web: {
      // A browser window: title bar, address field, links.
      bar(L, T, W, 7, tint);
      bar(L + 2, T + 2, W - 4, 3, Qt::white);
      qreal y = T + 12;
      for (int i = 0; i < 7; ++i, y += 6) {
        const bool link = i == 1 || i == 4;
        const qreal w = i < 4 ? W * (0.9 - 0.15 * (i % 2)) : W * 0.38;
        bar(L, y, w, 2, link ? base : line);
      }
      break;
    }
  }
  p.restore();
}

// A default template icon, drawn for 102 x 102 and painted `scale` times as large.
QImage templateIcon(Glyph glyph, const AppColours& app, int scale) {
  QImage img(102 * scale, 102 * scale, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (scale != 1) p.scale(scale, scale);

  const QRectF page(14.5, 4.5, 64, 88);
  const qreal fold = 16;

  // Soft shadow under the page.
  p.setPen(Qt::NoPen);
  for (int i = 3; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 14));
    p.drawPath(foldedPage(page.adjusted(0, 0, i, i).translated(1, 1), fold));
  }

  QLinearGradient paper(page.topLeft(), page.bottomRight());
  paper.setColorAt(0, QColor(0xFFFFFF));
  paper.setColorAt(1, QColor(0xF1F3F6));
  p.setPen(QPen(QColor(0x98A1AD), 1));
  p.setBrush(paper);
  p.drawPath(foldedPage(page, fold));

  paintPageContent(p, glyph, QRectF(21, 24, 50, 60), app);

  // The folded corner.
  {
    QLinearGradient flap(page.right() - fold, page.top() + fold, page.right() - fold / 2,
                         page.top() + fold / 2);
    flap.setColorAt(0, QColor(0xDDE2E8));
    flap.setColorAt(1, QColor(0xF7F9FB));
    p.setPen(QPen(QColor(0x98A1AD), 1));
    p.setBrush(flap);
    p.drawPath(foldFlap(page, fold));
  }

  // The badge.
  const QRectF badge(50, 52, 44, 44);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRoundedRect(badge.translated(1.5, 2), 8, 8);
  QLinearGradient face(badge.topLeft(), badge.bottomLeft());
  face.setColorAt(0, QColor(app.base).lighter(118));
  face.setColorAt(1, QColor(app.base).darker(108));
  p.setPen(QPen(QColor(app.dark), 1));
  p.setBrush(face);
  p.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  // A faint sheen along the top.
  p.setPen(QPen(withAlpha(0xFFFFFFFF, 70), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(badge.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);

  paintBadgeGlyph(p, glyph, badge, app);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------
// Preview sheets

struct TabSample {
  const char* file;
  QRgb face;
};

const TabSample kTabs[] = {
    {"tab_word.png", 0xFF9AB4E7},       {"tab_excel.png", 0xFF99CC99},
    {"tab_powerpoint.png", 0xFFE6C491}, {"tab_access.png", 0xFFBE7C9E},
    {"tab_publisher.png", 0xFFBBDDDD},  {"tab_outlook_today.png", 0xFFCCCC99},
    {"tab_the_web.png", 0xFFC9BDE6},
};

bool writePreviews(const QDir& pictures, const QDir& out) {
  // Contact sheet: every small picture at 4x on its face, on white and on
  // the strip grey; the 32 x 32 icon at 4x; the template icons at 1x and 2x.
  const int cell = 16 * 4 + 16;
  QImage sheet(1290, 560, QImage::Format_ARGB32);
  sheet.fill(QColor(0xF4F4F4));
  QPainter p(&sheet);
  int x = 8;
  for (const TabSample& t : kTabs) {
    const QImage small(pictures.filePath(QString::fromLatin1(t.file)));
    const QImage big = small.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    p.fillRect(QRect(x, 8, cell, cell), QColor(t.face));
    p.drawImage(x + 8, 16, big);
    p.fillRect(QRect(x, 8 + cell + 4, cell, 30), QColor(t.face));
    p.drawImage(x + 10, 8 + cell + 11, small);
    p.fillRect(QRect(x + 40, 8 + cell + 4, cell - 40, 30), Qt::white);
    p.drawImage(x + 50, 8 + cell + 11, small);
    p.fillRect(QRect(x, 8 + cell + 38, cell, 30), QColor(216, 216, 216));
    p.drawImage(x + 10, 8 + cell + 45, small);
    x += cell + 8;
  }
  const QImage q16(pictures.filePath(QStringLiteral("quillmere16.png")));
  const QImage q32(pictures.filePath(QStringLiteral("quillmere32.png")));
  p.fillRect(QRect(8, 190, 80, 80), Qt::white);
  p.drawImage(16, 198, q16.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  p.fillRect(QRect(96, 190, 144, 144), Qt::white);
  p.drawImage(104, 198, q32.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  p.fillRect(QRect(8, 280, 80, 54), QColor(0x2A5398));
  p.drawImage(14, 290, q16);
  p.drawImage(40, 282, q32);
  const char* icons[] = {"icnWord.png",   "icnExcel.png",     "icnPPT.png",
                         "icnAccess.png", "icnPublisher.png", "icnWeb.png"};
  x = 250;
  for (const char* f : icons) {
    const QImage icon(pictures.filePath(QString::fromLatin1(f)));
    p.fillRect(QRect(x, 190, 110, 110), Qt::white);
    p.drawImage(x + 4, 194, icon);
    x += 118;
  }
  x = 8;
  for (const char* f : icons) {
    const QImage icon(pictures.filePath(QString::fromLatin1(f)));
    p.drawImage(x, 344, icon.scaled(204, 204, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    x += 212;
  }
  p.end();
  bool ok = sheet.save(out.filePath(QStringLiteral("contact_sheet.png")));

  // The small pictures at 8x, on their faces, to judge single pixels.
  QImage zoom(4 * 136 + 8, 2 * 136 + 8, QImage::Format_ARGB32);
  zoom.fill(QColor(0xF4F4F4));
  QPainter z(&zoom);
  int n = 0;
  for (const TabSample& t : kTabs) {
    const QRect r(8 + (n % 4) * 136, 8 + (n / 4) * 136, 128, 128);
    z.fillRect(r, QColor(t.face));
    z.drawImage(r, QImage(pictures.filePath(QString::fromLatin1(t.file))));
    ++n;
  }
  z.fillRect(QRect(8 + 3 * 136, 8 + 136, 128, 128), Qt::white);
  z.drawImage(QRect(8 + 3 * 136, 8 + 136, 128, 128), q16);
  z.end();
  ok = zoom.save(out.filePath(QStringLiteral("small_8x.png"))) && ok;
  QImage zoom32(2 * 264 + 8, 264, QImage::Format_ARGB32);
  zoom32.fill(Qt::white);
  QPainter z32(&zoom32);
  z32.drawImage(QRect(4, 4, 256, 256), q32);
  z32.fillRect(QRect(268, 4, 256, 256), QColor(0x2A5398));
  z32.drawImage(QRect(268, 4, 256, 256), q32);
  z32.end();
  ok = zoom32.save(out.filePath(QStringLiteral("quill32_8x.png"))) && ok;

  // Banner mock: banner, filler stretched to 900, the tab strip below.
  const QImage b(pictures.filePath(QStringLiteral("banner.png")));
  const QImage f(pictures.filePath(QStringLiteral("banner_filler.png")));
  QImage mock(900, 65 + 34 + 60, QImage::Format_ARGB32);
  mock.fill(QColor(216, 216, 216));
  QPainter m(&mock);
  m.drawImage(QRect(b.width(), 0, 900 - b.width(), 65), f);
  m.drawImage(0, 0, b);
  x = 6;
  const char* labels[] = {"Word",      "Excel",         "PowerPoint", "Access",
                          "Publisher", "Outlook Today", "The Web"};
  QFont lf(QStringLiteral("Noto Sans CJK TC"));
  lf.setPixelSize(12);
  m.setFont(lf);
  int i = 0;
  for (const TabSample& t : kTabs) {
    const QString label = QString::fromLatin1(labels[i++]);
    const int w = 30 + QFontMetrics(lf).horizontalAdvance(label);
    m.fillRect(QRect(x, 71, w, 26), QColor(t.face));
    m.drawImage(x + 6, 76, QImage(pictures.filePath(QString::fromLatin1(t.file))));
    m.setPen(Qt::black);
    m.drawText(QRect(x + 26, 71, w - 26, 26), Qt::AlignVCenter, label);
    x += w + 4;
  }
  m.fillRect(QRect(0, 99, 900, 60), QColor(154, 180, 231));
  m.end();
  ok = mock.save(out.filePath(QStringLiteral("banner_mock.png"))) && ok;
  ok = b.scaled(b.width() * 2, b.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
           .save(out.filePath(QStringLiteral("banner_2x.png"))) &&
       ok;
  return ok;
}

bool save(const QImage& img, const QDir& dir, const QByteArray& name) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!img.save(path, "PNG")) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
  }
  std::printf("wrote %s (%dx%d)\n", qPrintable(path), img.width(), img.height());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args.size() == 2 || args.size() > 3 ||
      (args.size() == 3 && args[1] != QLatin1String("--preview"))) {
    std::fprintf(stderr, "usage: draw_pictures OUTDIR [--preview PREVIEWDIR]\n");
    return 2;
  }
  QDir out(args[0]);
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(args[0]));
    return 1;
  }

  // The banner's lettering needs Noto Sans CJK TC; a substitute font would
  // quietly give a different banner, so refuse instead.
  const QFontInfo fi(bannerFont(20, false));
  if (!fi.family().startsWith(QLatin1String("Noto Sans CJK"))) {
    std::fprintf(stderr, "font 'Noto Sans CJK TC' not found (got '%s'); install fonts-noto-cjk\n",
                 qPrintable(fi.family()));
    return 1;
  }

  bool ok = true;
  // Every picture at its own size and, as NAME@2x.png, at twice the size for screens with a
  // device pixel ratio of 2.
  for (int scale : {1, 2}) {
    const auto name = [scale](const char* base) {
      return QByteArray(base) + (scale == 1 ? ".png" : "@2x.png");
    };
    const QImage bannerImg = banner(scale);
    if (!bannerEdgeIsPlain(bannerImg, scale)) {
      std::fprintf(stderr, "banner: drawing reaches into the part that meets the filler\n");
      return 1;
    }
    ok = save(bannerImg, out, name("banner")) && ok;
    ok = save(bannerFiller(bannerImg, scale), out, name("banner_filler")) && ok;
    // The tab glyphs are pixel art: at twice the size each pixel becomes a sharp 2 x 2 block.
    const auto glyph = [scale](const QImage& grid) {
      return scale == 1
                 ? grid
                 : grid.scaled(grid.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    };
    ok = save(glyph(tabWord()), out, name("tab_word")) && ok;
    ok = save(glyph(tabExcel()), out, name("tab_excel")) && ok;
    ok = save(glyph(tabPowerPoint()), out, name("tab_powerpoint")) && ok;
    ok = save(glyph(tabAccess()), out, name("tab_access")) && ok;
    ok = save(glyph(tabPublisher()), out, name("tab_publisher")) && ok;
    ok = save(glyph(tabOutlookToday()), out, name("tab_outlook_today")) && ok;
    ok = save(glyph(tabTheWeb()), out, name("tab_the_web")) && ok;
    ok = save(templateIcon(Glyph::Word, kWord, scale), out, name("icnWord")) && ok;
    ok = save(templateIcon(Glyph::Excel, kExcel, scale), out, name("icnExcel")) && ok;
    ok = save(templateIcon(Glyph::PowerPoint, kPowerPoint, scale), out, name("icnPPT")) && ok;
    ok = save(templateIcon(Glyph::Access, kAccess, scale), out, name("icnAccess")) && ok;
    ok = save(templateIcon(Glyph::Publisher, kPublisher, scale), out, name("icnPublisher")) && ok;
    ok = save(templateIcon(Glyph::Web, kWeb, scale), out, name("icnWeb")) && ok;
  }
  // The window and desktop icon: the pixel grid at 16, painted at every other size the
  // desktop asks for, and as SVG for any size.
  ok = save(quill16(), out, "quillmere16.png") && ok;
  for (int size : {22, 24, 32, 48, 64, 128, 256}) {
    const QByteArray file = "quillmere" + QByteArray::number(size) + ".png";
    ok = save(quillIcon(size).convertToFormat(QImage::Format_ARGB32), out, file) && ok;
  }
  ok = saveText(quillSvg(), out, "quillmere.svg") && ok;

  if (ok && args.size() == 3) {
    QDir previews(args[2]);
    previews.mkpath(QStringLiteral("."));
    ok = writePreviews(out, previews);
    if (ok) std::printf("wrote previews in %s\n", qPrintable(previews.path()));
  }
  return ok ? 0 : 1;
}
