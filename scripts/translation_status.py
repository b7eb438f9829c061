#!/usr/bin/env python3
"""What a translator still has to do in Voltsmith's catalogues.

For each Qt Linguist .ts file given, prints how many texts are translated and
lists the ones that are not finished (new or changed in the code) and the ones
that have vanished from the code. With --check the exit status is 1 when any
text is unfinished, so that a catalogue can be checked before it is committed.

Usage: scripts/translation_status.py [--check] FILE.ts...
"""

import signal
import sys
import xml.etree.ElementTree as ElementTree


def entry_name(context, message):
    """context / disambiguation / "source", as a translator finds it in Linguist."""
    source = message.findtext("source", default="")
    comment = message.findtext("comment", default="")
    where = f"{context} / {comment}" if comment else context
    return f'{where} / "{source}"'


def status(path):
    """(finished, unfinished names, vanished names) of one catalogue."""
    finished, unfinished, vanished = 0, [], []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                vanished.append(entry_name(name, message))
            elif kind == "unfinished" or not "".join(translation.itertext()):
                unfinished.append(entry_name(name, message))
            else:
                finished += 1
    return finished, unfinished, vanished


def main(arguments):
    check = "--check" in arguments
    paths = [argument for argument in arguments if argument != "--check"]
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    incomplete = False
    for path in paths:
        finished, unfinished, vanished = status(path)
        print(f"{path}: {finished} translated, {len(unfinished)} unfinished, "
              f"{len(vanished)} vanished")
        for name in unfinished:
            print(f"  unfinished: {name}")
        for name in vanished:
            print(f"  vanished:   {name}")
        incomplete = incomplete or bool(unfinished)
    return 1 if check and incomplete else 0


if __name__ == "__main__":
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet when piped into head
    sys.exit(main(sys.argv[1:]))
