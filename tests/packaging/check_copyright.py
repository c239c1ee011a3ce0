#!/usr/bin/python3
"""The installed copyright file is machine-readable (Debian's copyright
format 1.0, parsed strictly), gives the program's files the GPL version 3 or
later with its text or where Debian keeps it, and says what the metainfo says.

  check_copyright.py COPYRIGHT METAINFO
"""
import sys
import xml.etree.ElementTree as ElementTree

from debian.copyright import Copyright, NotMachineReadableError

# The metainfo names licences in SPDX, the copyright file in its own short names.
SPDX = {"GPL-3+": "GPL-3.0-or-later"}


def main():
    copyright_path, metainfo_path = sys.argv[1:3]
    try:
        with open(copyright_path, encoding="utf-8") as file:
            parsed = Copyright(file, strict=True)
    except NotMachineReadableError as error:
        sys.exit(f"{copyright_path} is not machine-readable: {error}")

    program = parsed.find_files_paragraph("usr/bin/uspevaemost")
    if program is None or program.license.synopsis != "GPL-3+":
        sys.exit(f"{copyright_path} does not give the program the GPL-3+")
    # Every licence named has its text, in its own paragraph or inline.
    texts = {p.license.synopsis: p.license.text for p in parsed.all_license_paragraphs()}
    for paragraph in parsed.all_files_paragraphs():
        license = paragraph.license
        if not (license.text or texts.get(license.synopsis)):
            sys.exit(f"{copyright_path}: no text for {license.synopsis}")
    if "/usr/share/common-licenses/GPL-3" not in texts.get("GPL-3+", ""):
        sys.exit(f"{copyright_path}: the GPL-3+ text does not say where Debian keeps it")

    declared = ElementTree.parse(metainfo_path).getroot().findtext("project_license")
    if declared != SPDX["GPL-3+"]:
        sys.exit(f"{metainfo_path} declares {declared!r}, the copyright file GPL-3+")
    print(f"{copyright_path}: machine-readable, GPL-3+ as the metainfo says")


if __name__ == "__main__":
    main()
