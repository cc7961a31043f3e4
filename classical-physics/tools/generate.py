#!/usr/bin/python3
"""Generates the classical-physics model documents from classical-physics/source.

    generate.py [--out DIR]   write the model pack, display data and catalogue
    generate.py --check       regenerate and compare with the committed documents
                              byte for byte; exit 1 when they differ

A fault in the source stops the run with a message naming the file and the record.
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

# The generator writes nothing but its output folder: no bytecode caches either.
sys.dont_write_bytecode = True

TOOLS = Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))

from torvengen.assemble import build_documents  # noqa: E402
from torvengen.errors import SourceError  # noqa: E402
from torvengen.source import read_source  # noqa: E402

MODEL_DIR = TOOLS.parent
SOURCE_DIR = MODEL_DIR / "source"
DATA_DIR = MODEL_DIR / "data"


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DATA_DIR, help="output folder (default: %(default)s)")
    parser.add_argument("--check", action="store_true",
                        help="compare freshly generated documents with those in the output folder")
    args = parser.parse_args(argv)

    try:
        documents = build_documents(read_source(SOURCE_DIR))
    except SourceError as e:
        print(f"generate: {e}", file=sys.stderr)
        return 2

    if args.check:
        stale = [name for name, text in documents.items()
                 if not (args.out / name).exists() or (args.out / name).read_bytes() != text.encode("utf-8")]
        for name in stale:
            print(f"generate: {args.out / name} is not what the source generates; "
                  f"run classical-physics/tools/generate.py", file=sys.stderr)
        return 1 if stale else 0

    args.out.mkdir(parents=True, exist_ok=True)
    for name, text in documents.items():
        (args.out / name).write_bytes(text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
