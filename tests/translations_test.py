"""The launcher and the metainfo keep English as their untranslated strings,
as their formats ask, and French as the fr translation of each: every
translatable string has its French twin, and no untranslated one is French.
    translations_test.py DESKTOP_FILE METAINFO_FILE
"""
import configparser
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
failures = []


def looks_french(text):
    return any(letter in text for letter in "àâçéèêëîïôûùÀÉ")


def text(element):
    return " ".join("".join(element.itertext()).split())


def check_pair(where, english, french):
    if french is None:
        failures.append(f"{where}: no French translation")
    elif english == french:
        failures.append(f"{where}: the French is the English text")
    if english is None or looks_french(english):
        failures.append(f"{where}: the untranslated text is not English: {english!r}")


launcher = configparser.ConfigParser(interpolation=None)
launcher.optionxform = str
launcher.read(sys.argv[1], encoding="utf-8")
entry = launcher["Desktop Entry"]
for key in ("Name", "GenericName", "Comment", "Keywords"):
    check_pair(f"launcher {key}", entry.get(key), entry.get(f"{key}[fr]"))

component = ElementTree.parse(sys.argv[2]).getroot()
for parent, tag in ((component, "name"), (component, "summary"), (component.find("description"), "p")):
    english = [e for e in parent.findall(tag) if LANG not in e.attrib]
    french = [e for e in parent.findall(tag) if e.get(LANG) == "fr"]
    if len(english) != len(french):
        failures.append(f"metainfo {tag}: {len(english)} untranslated, {len(french)} in French")
    for en, fr in zip(english, french):
        check_pair(f"metainfo {tag}", text(en), text(fr))
for screenshot in component.iter("screenshot"):
    captions = {c.get(LANG): c.text for c in screenshot.findall("caption")}
    check_pair("metainfo caption", captions.get(None), captions.get("fr"))

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
