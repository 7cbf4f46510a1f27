#!/usr/bin/python3
"""Rebuild the sample template collection under samples/Templates/.

Every template is written as a flat OpenDocument file, converted by
LibreOffice (headless) to the Office 97-2003 template format, converted back
to PDF to prove it opens, and its first page is scaled into a 102 x 102
preview bitmap.  See README.md beside this file.
"""

import argparse
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True  # keep the source folder clean

import catalog  # noqa: E402
import content_excel  # noqa: E402,F401  (registers templates)
import content_opendocument  # noqa: E402,F401
import content_ppt  # noqa: E402,F401
import content_web  # noqa: E402,F401
import content_word  # noqa: E402,F401
import preview  # noqa: E402

REPO = HERE.parent.parent
DEFAULT_OUT = REPO / "samples" / "Templates"

# Source format and LibreOffice export filter for each template type.
FILTERS = {
    "dot": ("fodt", "MS Word 97 Vorlage"),
    "xlt": ("fods", "MS Excel 97 Vorlage/Template"),
    "pot": ("fodp", "MS PowerPoint 97 Vorlage"),
    "ott": ("fodt", "writer8_template"),
    "ots": ("fods", "calc8_template"),
    "otp": ("fodp", "impress8_template"),
}
OLE_MAGIC = bytes.fromhex("D0CF11E0A1B11AE1")
# OpenDocument templates keep the thumbnail LibreOffice renders of their first page.
OPENDOCUMENT = {"ott", "ots", "otp"}

# The documents name the usual Traditional Chinese Windows fonts; while
# rendering here they are drawn with Noto CJK TC.
FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="strong"><family>微軟正黑體</family><prefer><family>Noto Sans CJK TC</family></prefer></alias>
  <alias binding="strong"><family>Microsoft JhengHei</family><prefer><family>Noto Sans CJK TC</family></prefer></alias>
  <alias binding="strong"><family>新細明體</family><prefer><family>Noto Serif CJK TC</family></prefer></alias>
  <alias binding="strong"><family>PMingLiU</family><prefer><family>Noto Serif CJK TC</family></prefer></alias>
</fontconfig>
"""

# Private LibreOffice profile: no thumbnail inside saved PowerPoint files
# (it would add half a megabyte to each one).
REGISTRY = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema"
 xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Filter/Microsoft/Export"><prop oor:name="EnablePowerPointPreview" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Save/Document"><prop oor:name="GenerateThumbnail" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
"""
def log(msg):
    print(msg, flush=True)


class Office:
    def __init__(self, soffice, work, thumbnails=False):
        self.soffice = soffice
        profile = work / ("lo-profile-thumbnails" if thumbnails else "lo-profile")
        (profile / "user").mkdir(parents=True)
        registry = REGISTRY
        if thumbnails:
            registry = registry.replace('"GenerateThumbnail" oor:op="fuse"><value>false',
                                        '"GenerateThumbnail" oor:op="fuse"><value>true')
        (profile / "user" / "registrymodifications.xcu").write_text(registry, encoding="utf-8")
        conf = work / "fonts.conf"
        conf.write_text(FONTS_CONF, encoding="utf-8")
        self.env = dict(os.environ, FONTCONFIG_FILE=str(conf), LC_ALL="C.UTF-8", TZ="UTC")
        self.profile_url = profile.as_uri()

    def convert(self, target, files, outdir):
        outdir.mkdir(parents=True, exist_ok=True)
        cmd = [self.soffice, f"-env:UserInstallation={self.profile_url}", "--headless", "--norestore",
               "--nolockcheck", "--convert-to", target, "--outdir", str(outdir)] + [str(f) for f in files]
        r = subprocess.run(cmd, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                           timeout=900)
        if r.returncode != 0:
            raise SystemExit(f"soffice failed ({r.returncode}):\n{r.stdout}")


def fixed_dates(data):
    """The package with every entry dated as the other metadata and Writer's random session ids
    (Rsid) fixed, so that two runs write the same bytes; the order, and the stored mimetype
    first, are kept."""
    out = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(data)) as src, zipfile.ZipFile(out, "w") as dst:
        for info in src.infolist():
            fixed = zipfile.ZipInfo(info.filename, date_time=(2024, 1, 1, 0, 0, 0))
            fixed.compress_type = info.compress_type
            fixed.external_attr = info.external_attr
            content = src.read(info.filename)
            if info.filename == "settings.xml":
                content = re.sub(rb'(config:name="Rsid(?:Root)?" config:type="int">)\d+', rb"\g<1>1",
                                 content)
            dst.writestr(fixed, content)
    return out.getvalue()


def squash(s):
    return re.sub(r"\s+", "", s)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", type=Path, default=DEFAULT_OUT, help="output folder (default: %(default)s)")
    ap.add_argument("--work", type=Path, help="keep intermediate files (sources, PDFs) in this folder")
    args = ap.parse_args()

    for tool in ("soffice", "pdftoppm", "pdftotext"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} not found; see README.md for the packages to install")

    templates = sorted(catalog.TEMPLATES, key=lambda t: (list(catalog.LAYOUT).index(t.app),
                                                         catalog.LAYOUT[t.app][1].index(t.category), t.name))
    stems = [t.name for t in templates]
    dupes = {s for s in stems if stems.count(s) > 1}
    if dupes:
        raise SystemExit(f"template names must be unique: {sorted(dupes)}")

    out = args.out.resolve()
    if out.exists():
        shutil.rmtree(out)
    for app, (_ext, cats) in catalog.LAYOUT.items():
        for cat in cats:
            (out / app / cat).mkdir(parents=True)

    if args.work:
        work = args.work.resolve()
        if work.exists():
            shutil.rmtree(work)
        work.mkdir(parents=True)
        tmp = None
    else:
        tmp = tempfile.TemporaryDirectory(prefix="make_samples.")
        work = Path(tmp.name)
    office = Office(shutil.which("soffice"), work)
    thumbnailing = Office(shutil.which("soffice"), work, thumbnails=True)

    def dest(t):
        return out / t.app / t.category / t.filename

    # 1. Office templates: write sources, convert in one batch per type.
    office_templates = [t for t in templates if t.ext in FILTERS]
    for ext, (src_ext, filt) in FILTERS.items():
        group = [t for t in office_templates if t.ext == ext]
        srcdir = work / "src" / ext
        srcdir.mkdir(parents=True)
        sources = []
        for i, t in enumerate(group):
            src = srcdir / f"{i:02d}.{src_ext}"
            src.write_text(t.build().xml(), encoding="utf-8")
            sources.append(src)
        log(f"converting {len(group)} {ext} templates")
        converter = thumbnailing if ext in OPENDOCUMENT else office
        converter.convert(f"{ext}:{filt}", sources, work / "out" / ext)
        for i, t in enumerate(group):
            produced = work / "out" / ext / f"{i:02d}.{ext}"
            if not produced.exists():
                raise SystemExit(f"LibreOffice did not write {t.filename}")
            data = produced.read_bytes()
            if ext in OPENDOCUMENT:
                with zipfile.ZipFile(produced) as package:
                    if "Thumbnails/thumbnail.png" not in package.namelist():
                        raise SystemExit(f"{t.filename} carries no thumbnail")
                data = fixed_dates(data)
            elif not data.startswith(OLE_MAGIC):
                raise SystemExit(f"{t.filename} is not an OLE compound document")
            dest(t).write_bytes(data)

    # 2. Internet shortcuts.
    for t in templates:
        if t.ext == "url":
            dest(t).write_bytes(t.build().encode("ascii"))

    # 3. Open every template again: convert to PDF and look for its text.
    pdfdir = work / "pdf"
    log(f"re-opening {len(office_templates)} templates")
    office.convert("pdf", [dest(t) for t in office_templates], pdfdir)
    problems = []
    for t in office_templates:
        pdf = pdfdir / f"{t.name}.pdf"
        if not pdf.exists():
            problems.append(f"{t.filename} could not be opened again")
            continue
        text = subprocess.run(["pdftotext", "-enc", "UTF-8", str(pdf), "-"], check=True,
                              stdout=subprocess.PIPE).stdout.decode("utf-8")
        if squash(t.check) not in squash(text):
            problems.append(f"{t.filename}: rendered text lacks {t.check!r}")
    if problems:
        raise SystemExit("\n".join(problems))

    # 4. Previews.
    for t in templates:
        if not t.preview:
            continue
        if t.ext == "url":
            img = preview.web_card(t.name, t.extra["url"], t.extra["icon"], t.extra["color"])
        else:
            sheet = t.ext == "xlt"
            page = preview.render_first_page(str(pdfdir / f"{t.name}.pdf"), str(work),
                                             1600 if sheet else 800)
            img = preview.page_thumbnail(page, crop_to_content=sheet)
        preview.save_bmp(img, dest(t).with_name(t.preview_name))

    # 5. Folders without templates stay in git through an empty .gitkeep.
    for app, (_ext, cats) in catalog.LAYOUT.items():
        for cat in cats:
            folder = out / app / cat
            if not any(folder.iterdir()):
                (folder / ".gitkeep").write_bytes(b"")

    total = 0
    for p in sorted(out.rglob("*")):
        if p.is_file():
            total += p.stat().st_size
            log(f"{p.stat().st_size:8d}  {p.relative_to(out)}")
    missing = [t.filename for t in templates if not t.preview and t.ext not in OPENDOCUMENT]
    log(f"{len(templates)} templates, {total / 1024:.0f} KiB in {out}")
    log("without preview: " + ", ".join(missing))
    if tmp:
        tmp.cleanup()


if __name__ == "__main__":
    main()
