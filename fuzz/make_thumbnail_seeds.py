#!/usr/bin/python3
"""Writes the thumbnail fuzzer's seeds: the sample collection's OpenDocument templates as
LibreOffice saved them, and small Office Open XML packages with PNG, JPEG and metafile
thumbnails, whole and broken. The first byte of a seed says how the fuzzer opens it: 0 as an
OpenDocument template, 1 as Office Open XML. Run by hand from the repository:
fuzz/make_thumbnail_seeds.py (the seeds are kept in fuzz/seeds/thumbnail)."""
import io
import os
import zipfile

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HERE = os.path.join(ROOT, "fuzz", "seeds", "thumbnail")
THUMBNAIL = "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail"
DATE = (2024, 1, 1, 0, 0, 0)


def picture(kind, size=(32, 24)):
    out = io.BytesIO()
    Image.new("RGB", size, (200, 90, 20)).save(out, kind)
    return out.getvalue()


def package(entries):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in entries:
            archive.writestr(zipfile.ZipInfo(name, date_time=DATE), data)
    return out.getvalue()


def relationships(target, mode=""):
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
            'relationships/officeDocument" Target="word/document.xml"/>'
            f'<Relationship Id="rId2" Type="{THUMBNAIL}" Target="{target}"{mode}/>'
            "</Relationships>")


def office(target, thumbnail, mode=""):
    return package([("[Content_Types].xml", "<Types/>"), ("_rels/.rels", relationships(target, mode)),
                    ("word/document.xml", "<w:document/>"), (target.lstrip("/"), thumbnail)])


def main():
    os.makedirs(HERE, exist_ok=True)
    seeds = {}
    samples = os.path.join(ROOT, "samples", "Templates")
    for folder, _dirs, files in sorted(os.walk(samples)):
        for name in sorted(files):
            if name.endswith((".ott", ".ots", ".otp")):
                with open(os.path.join(folder, name), "rb") as f:
                    seeds["sample-" + name.rsplit(".", 1)[1]] = b"\0" + f.read()
    png, jpeg = picture("PNG"), picture("JPEG")
    seeds["ooxml-png"] = b"\1" + office("docProps/thumbnail.png", png)
    seeds["ooxml-jpeg"] = b"\1" + office("/docProps/thumbnail.jpeg", jpeg)
    seeds["ooxml-emf"] = b"\1" + office("docProps/thumbnail.emf", b"\1\0\0\0 EMF" + bytes(80))
    seeds["ooxml-outside"] = b"\1" + office("../thumbnail.png", png)
    seeds["ooxml-external"] = b"\1" + office("t.png", png, ' TargetMode="External"')
    whole = package([("mimetype", "application/vnd.oasis.opendocument.text-template"),
                     ("Thumbnails/thumbnail.png", png)])
    seeds["odf-small"] = b"\0" + whole
    seeds["odf-truncated"] = b"\0" + whole[: len(whole) // 2]
    for name, data in seeds.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
