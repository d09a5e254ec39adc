"""Reads a CSV file as a spreadsheet takes it apart, with Python's csv module, and prints
what it found as JSON: whether the file begins with UTF-8's byte-order mark, its rows of
fields, and its line ends: how many CR LF pairs, and how many line feeds stand in it with no
CR before them (a field's own line breaks among them).

    python3 read-csv.py FILE
"""
import csv
import io
import json
import sys

data = open(sys.argv[1], "rb").read()
text = data.decode("utf-8-sig")
rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
print(json.dumps({
    "bom": data.startswith(b"\xef\xbb\xbf"),
    "rows": rows,
    "crLf": text.count("\r\n"),
    "bareLf": text.count("\n") - text.count("\r\n"),
}, ensure_ascii=False))
