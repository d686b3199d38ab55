"""Checks the translation catalogues: every entry finished, every catalogue
holding the same texts, every user text of the QML documents and scripts
translated, and the reference entries exactly as agreed.

usage: check_catalogues.py LUPDATE QML_DIR CATALOGUE.ts...
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

REFERENCE = {
    ("DataManager", "Power"): {"de": "Leistung", "fr": "Puissance", "zh-CN": "功率"},
    ("InfoTab", "Fullscreen"): {"de": "Vollbild", "fr": "Plein écran", "zh-CN": "全屏"},
    ("InfoTab", "Language"): {"de": "Sprache", "fr": "La langue", "zh-CN": "语言"},
    ("SettingsTab", "Settings"): {"de": "Einstellung", "fr": "Paramètres", "zh-CN": "设置"},
}
LANGUAGES = ["de", "es", "fr", "ja", "ko", "nl", "sv", "zh-CN"]


def entries(path):
    """(context, source) -> (translation text, type attribute)."""
    result = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            result[(name, message.findtext("source"))] = (
                translation.text or "", translation.get("type", ""))
    return result


def main():
    lupdate, qml_dir, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    failures = []
    by_language = {}
    for path in catalogues:
        language = os.path.basename(path)[len("translation_"):-len(".ts")]
        by_language[language] = entries(path)
    if sorted(by_language) != sorted(LANGUAGES):
        failures.append("catalogues %s, expected %s" % (sorted(by_language), LANGUAGES))

    # What the documents ask to translate now.
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-extensions", "qml,js", qml_dir, "-ts", fresh],
                       check=True)
        wanted = set(entries(fresh)) if os.path.exists(fresh) else set()

    texts = None
    for language, table in sorted(by_language.items()):
        for key, (text, kind) in sorted(table.items()):
            if kind in ("unfinished", "") and not text.strip():
                failures.append("%s: %s/%r has no translation" % (language, key[0], key[1]))
            if kind == "unfinished":
                failures.append("%s: %s/%r is unfinished" % (language, key[0], key[1]))
            if kind in ("vanished", "obsolete"):
                failures.append("%s: %s/%r is %s" % (language, key[0], key[1], kind))
            if key[1].count("%") != text.count("%") or key[1].count("\n") != text.count("\n"):
                failures.append("%s: %s/%r: placeholders or line breaks differ in %r"
                                % (language, key[0], key[1], text))
        for key in sorted(wanted - set(table)):
            failures.append("%s: %s/%r of the documents is missing" % (language, key[0], key[1]))
        if texts is None:
            texts = set(table)
        elif set(table) != texts:
            failures.append("%s holds other texts than the others: %s"
                            % (language, sorted(set(table) ^ texts)))
    for key, expected in REFERENCE.items():
        for language, text in expected.items():
            got = by_language.get(language, {}).get(key, ("<missing>", ""))[0]
            if got != text:
                failures.append("%s: %s/%r is %r, not %r" % (language, key[0], key[1], got, text))

    for failure in failures:
        print(failure)
    print("%d catalogues, %d texts each, %d texts in the documents: %s"
          % (len(by_language), len(texts or ()), len(wanted), "FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
