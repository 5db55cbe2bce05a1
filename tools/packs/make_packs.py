#!/usr/bin/env python3
"""Builds the downloadable packs from content/: copies the files tools/packs/packs.txt names
into content/packs/<pack>/ and writes content/packs/manifest.json with each file's size and
SHA-256. The game trusts that manifest, so it is made here and never by hand.

    python3 tools/packs/make_packs.py            # rewrite content/packs
    python3 tools/packs/make_packs.py --check    # fail when content/packs is not what it makes

Only the standard library is needed.
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PLAIN_NAME = re.compile(r"^[A-Za-z0-9._-]+$")


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def read_list(path):
    """Pack name -> list of content-relative paths, in the order of the file."""
    packs = {}
    with open(path, encoding="utf-8") as listing:
        for number, line in enumerate(listing, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split()
            if len(parts) != 2:
                fail(f"{path}:{number}: expected \"<pack> <file>\", got \"{line}\"")
            pack, file = parts
            names = file.split("/")
            if not PLAIN_NAME.match(pack) or any(n in ("", ".", "..") or not PLAIN_NAME.match(n)
                                                 for n in names):
                fail(f"{path}:{number}: \"{line}\" must be a plain pack name and a relative path")
            if file in packs.get(pack, []):
                fail(f"{path}:{number}: {file} is listed twice for {pack}")
            packs.setdefault(pack, []).append(file)
    if not packs:
        fail(f"{path}: lists no pack")
    return packs


def manifest_of(packs, content):
    document = {"packs": []}
    for pack, files in packs.items():
        entries = []
        for file in files:
            source = os.path.join(content, file)
            if not os.path.isfile(source):
                fail(f"{os.path.join(HERE, 'packs.txt')}: {pack}: {source} does not exist")
            with open(source, "rb") as data:
                body = data.read()
            entries.append({"path": file, "size": len(body),
                            "sha256": hashlib.sha256(body).hexdigest()})
        document["packs"].append({"name": pack, "files": entries})
    return json.dumps(document, indent=2) + "\n"


def same_file(a, b):
    if not os.path.isfile(b):
        return False
    with open(a, "rb") as first, open(b, "rb") as second:
        return first.read() == second.read()


def expected_files(packs, out):
    expected = {os.path.join(out, "manifest.json")}
    for pack, files in packs.items():
        expected.update(os.path.join(out, pack, file) for file in files)
    return expected


def present_files(out):
    found = set()
    for root, _, files in os.walk(out):
        found.update(os.path.join(root, f) for f in files)
    return found


def check(packs, content, out):
    problems = []
    manifest_path = os.path.join(out, "manifest.json")
    manifest = manifest_of(packs, content)
    if not os.path.isfile(manifest_path):
        problems.append(f"{manifest_path} is missing")
    else:
        with open(manifest_path, encoding="utf-8") as current:
            if current.read() != manifest:
                problems.append(f"{manifest_path} does not match the files in {content}")
    for pack, files in packs.items():
        for file in files:
            if not same_file(os.path.join(content, file), os.path.join(out, pack, file)):
                problems.append(f"{os.path.join(out, pack, file)} differs from "
                                f"{os.path.join(content, file)} or is missing")
    for stray in sorted(present_files(out) - expected_files(packs, out)):
        problems.append(f"{stray} belongs to no pack")
    if problems:
        fail("\n".join(problems) + "\nrun python3 tools/packs/make_packs.py")


def write(packs, content, out):
    manifest = manifest_of(packs, content)
    if os.path.isdir(out):
        shutil.rmtree(out)
    for pack, files in packs.items():
        for file in files:
            target = os.path.join(out, pack, file)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(os.path.join(content, file), target)
    with open(os.path.join(out, "manifest.json"), "w", encoding="utf-8") as written:
        written.write(manifest)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare, write nothing")
    parser.add_argument("--content", default=os.path.join(HERE, "..", "..", "content"))
    parser.add_argument("--list", default=os.path.join(HERE, "packs.txt"))
    args = parser.parse_args()
    content = os.path.normpath(args.content)
    out = os.path.join(content, "packs")
    packs = read_list(args.list)
    if args.check:
        check(packs, content, out)
    else:
        write(packs, content, out)


if __name__ == "__main__":
    main()
