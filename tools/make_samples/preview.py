"""102 x 102 preview bitmaps."""

import glob
import os
import subprocess
from urllib.parse import urlparse

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SIZE = 102
NOTO_DIR = "/usr/share/fonts/opentype/noto"


def _noto(bold, px):
    """Noto Sans CJK TC from the collection file (faces are looked up by name)."""
    path = os.path.join(NOTO_DIR, "NotoSansCJK-Bold.ttc" if bold else "NotoSansCJK-Regular.ttc")
    for index in range(10):
        font = ImageFont.truetype(path, px, index=index)
        if font.getname()[0] == "Noto Sans CJK TC":
            return font
    raise RuntimeError(f"Noto Sans CJK TC not found in {path}")


def render_first_page(pdf, workdir, long_side):
    """First page of a PDF as a PIL image."""
    prefix = os.path.join(workdir, "page")
    for old in glob.glob(prefix + "*.png"):
        os.remove(old)
    subprocess.run(["pdftoppm", "-png", "-f", "1", "-l", "1", "-scale-to", str(long_side), pdf, prefix],
                   check=True)
    (png,) = glob.glob(prefix + "*.png")
    return Image.open(png).convert("RGB")


def _content_box(im, margin):
    """Bounding box of everything that is not white, grown by margin pixels."""
    bg = Image.new("RGB", im.size, (255, 255, 255))
    diff = ImageChops.difference(im, bg).convert("L").point(lambda v: 255 if v > 12 else 0)
    box = diff.getbbox()
    if not box:
        return (0, 0) + im.size
    l, t, r, b = box
    return (max(0, l - margin), max(0, t - margin), min(im.width, r + margin), min(im.height, b + margin))


def page_thumbnail(page, crop_to_content=False):
    """Miniature of a page: scaled to fit, framed, centred on white."""
    if crop_to_content:
        margin = max(page.size) // 40
        page = page.crop(_content_box(page, margin))
    inner = SIZE - 6
    scale = min(inner / page.width, inner / page.height)
    w, h = max(1, round(page.width * scale)), max(1, round(page.height * scale))
    small = page.resize((w, h), Image.LANCZOS).filter(ImageFilter.UnsharpMask(radius=0.8, percent=70, threshold=2))
    canvas = Image.new("RGB", (SIZE, SIZE), (255, 255, 255))
    x, y = (SIZE - w) // 2 - 1, (SIZE - h) // 2 - 1
    draw = ImageDraw.Draw(canvas)
    draw.rectangle([x + 1, y + 1, x + w + 1, y + h + 1], fill=(200, 200, 200))  # drop shadow
    canvas.paste(small, (x, y))
    draw.rectangle([x - 1, y - 1, x + w, y + h], outline=(140, 140, 140))
    return canvas


def _fit_text(draw, text, bold, max_w, start_px, min_px):
    px = start_px
    while px > min_px:
        font = _noto(bold, px)
        if draw.textlength(text, font=font) <= max_w:
            return font
        px -= 1
    return _noto(bold, min_px)


def _icon(draw, kind, cx, cy, r, fg, bg):
    """Simple line icons, drawn at 4x scale."""
    lw = max(2, r // 7)
    if kind == "globe":
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], outline=fg, width=lw)
        draw.ellipse([cx - r // 2, cy - r, cx + r // 2, cy + r], outline=fg, width=lw)
        draw.line([cx, cy - r, cx, cy + r], fill=fg, width=lw)
        draw.line([cx - r, cy, cx + r, cy], fill=fg, width=lw)
        for dy in (-r // 2, r // 2):
            half = int((r * r - dy * dy) ** 0.5)
            draw.line([cx - half, cy + dy, cx + half, cy + dy], fill=fg, width=lw)
    elif kind == "photo":
        draw.rounded_rectangle([cx - r, cy - r * 3 // 4, cx + r, cy + r * 3 // 4], radius=r // 6, outline=fg,
                               width=lw)
        draw.ellipse([cx + r // 3, cy - r // 2, cx + r * 2 // 3, cy - r // 6], fill=fg)
        draw.polygon([(cx - r + lw, cy + r * 3 // 4 - lw), (cx - r // 4, cy - r // 6), (cx + r // 5, cy + r // 4),
                      (cx + r // 2, cy + r // 10), (cx + r - lw, cy + r * 3 // 4 - lw)], fill=fg)
    elif kind == "weather":
        draw.ellipse([cx - r // 5, cy - r, cx + r * 4 // 5, cy], fill="#FFD966")
        for (ox, oy, rr) in ((-r // 2, r // 5, r // 2), (r // 6, 0, r * 3 // 5), (r // 2 + r // 6, r // 4, r // 2 - 2)):
            draw.ellipse([cx + ox - rr, cy + oy - rr, cx + ox + rr, cy + oy + rr], fill=fg)
        draw.rectangle([cx - r // 2, cy + r // 5, cx + r * 2 // 3 + r // 6, cy + r * 3 // 4], fill=fg)
    elif kind == "news":
        draw.rectangle([cx - r, cy - r * 3 // 4, cx + r, cy + r * 3 // 4], outline=fg, width=lw)
        draw.rectangle([cx - r * 3 // 4, cy - r // 2, cx - r // 10, cy + r // 8], fill=fg)
        for i in range(4):
            yy = cy - r // 2 + i * r // 4
            draw.line([cx + r // 8, yy, cx + r * 3 // 4, yy], fill=fg, width=lw)
        draw.line([cx - r * 3 // 4, cy + r * 3 // 8, cx + r * 3 // 4, cy + r * 3 // 8], fill=fg, width=lw)
    elif kind == "gov":
        draw.polygon([(cx - r, cy - r // 3), (cx, cy - r), (cx + r, cy - r // 3)], fill=fg)
        for i in range(5):
            x = cx - r * 3 // 4 + i * (r * 3 // 8)
            draw.rectangle([x - lw, cy - r // 4, x + lw, cy + r * 2 // 3], fill=fg)
        draw.rectangle([cx - r, cy + r * 2 // 3, cx + r, cy + r * 2 // 3 + lw * 2], fill=fg)
    elif kind == "brand":
        draw.rounded_rectangle([cx - r, cy - r, cx + r, cy + r], radius=r // 3, fill=fg)
        font = ImageFont.truetype(os.path.join(NOTO_DIR, "NotoSansCJK-Bold.ttc"), int(r * 1.5), index=0)
        draw.text((cx, cy), "R", font=font, fill=bg, anchor="mm")
    else:
        raise ValueError(kind)


def web_card(name, url, icon, color):
    """A card for an Internet shortcut: coloured header with an icon, the site name, its host."""
    k = 4  # draw large, then scale down for smooth edges
    big = Image.new("RGB", (SIZE * k, SIZE * k), (255, 255, 255))
    d = ImageDraw.Draw(big)
    m = 4 * k
    d.rounded_rectangle([m + 2 * k, m + 2 * k, SIZE * k - m + 2 * k, SIZE * k - m + 2 * k], radius=8 * k,
                        fill=(205, 205, 205))
    d.rounded_rectangle([m, m, SIZE * k - m, SIZE * k - m], radius=8 * k, fill=(255, 255, 255),
                        outline=(150, 150, 150), width=k)
    d.rounded_rectangle([m, m, SIZE * k - m, 50 * k], radius=8 * k, fill=color)
    d.rectangle([m, 40 * k, SIZE * k - m, 50 * k], fill=color)
    _icon(d, icon, SIZE * k // 2, 27 * k, 15 * k, "#FFFFFF", color)
    img = big.resize((SIZE, SIZE), Image.LANCZOS)
    # Text is drawn at the final size so the strokes stay crisp.
    d = ImageDraw.Draw(img)
    maxw = SIZE - 14
    font = _fit_text(d, name, True, maxw, 15, 9)
    d.text((SIZE // 2, 65), name, font=font, fill=(38, 38, 38), anchor="mm")
    host = urlparse(url).hostname or url
    small = _fit_text(d, host, False, maxw, 9, 6)
    d.text((SIZE // 2, 82), host, font=small, fill=(110, 110, 110), anchor="mm")
    return img


def save_bmp(img, path):
    img = img.convert("RGB")
    if img.size != (SIZE, SIZE):
        raise ValueError(f"{path}: preview is {img.size}")
    img.save(path, format="BMP")
