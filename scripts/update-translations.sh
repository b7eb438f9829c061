#!/usr/bin/env bash
# Brings the translation catalogues (resources/translations/voltsmith_<language>.ts)
# up to date with the code, keeping every translation already made.
#
# One lupdate run reads both kinds of text the program translates:
#   - window texts: the <string>s of src/forms/*.ui (context = the form's class,
#     "TForm1" ...) and the QCoreApplication::translate()/tr() calls in src;
#   - named messages: the VS_MSG(unit, text, number) entries of the registry in
#     src/common/named_messages.cpp. VS_MSG takes its arguments in the order of
#     QT_TRANSLATE_NOOP3(context, source, disambiguation), so lupdate reads it as
#     that macro: the unit becomes the context, the English text the source and
#     the number ("message15") the disambiguation, exactly the key under which
#     ApplyMessageCatalogue() looks the message up.
# lupdate merges the result into each .ts file and keeps every translation whose
# key (context, source text, disambiguation) is still in the code. A new or changed
# text comes in unfinished; the text it replaced stays behind as "vanished", with
# its translation for reference (lrelease skips it), until the script is run with
# --no-obsolete. A summary of what still needs a translator follows
# (scripts/translation_status.py); unfinished texts show in English.
#
# Usage (from anywhere in the repository):
#   scripts/update-translations.sh [--no-obsolete] [LANGUAGE...]
#
#   LANGUAGE       a two-letter code; its catalogue is created when it does not exist
#                  yet. Without any, every existing catalogue is updated.
#   --no-obsolete  drop the vanished texts instead of keeping them for reference
#
# Environment: LUPDATE overrides the lupdate program (default: Qt 6's, found with
# qtpaths6, else /usr/lib/qt6/bin/lupdate). Needs qt6-l10n-tools and python3.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
catalogues="resources/translations"

drop_obsolete=()
languages=()
for argument in "$@"; do
    case "$argument" in
    --no-obsolete) drop_obsolete=(-no-obsolete) ;;
    -h | --help)
        sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    -*)
        echo "update-translations.sh: unknown option $argument" >&2
        exit 2
        ;;
    *)
        if [[ ! "$argument" =~ ^[a-z][a-z]$ ]]; then
            echo "update-translations.sh: a language is a two-letter code, not '$argument'" >&2
            exit 2
        fi
        languages+=("$argument")
        ;;
    esac
done

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    # /usr/bin/lupdate may be Qt 5's (through qtchooser); ask Qt 6 where its tools are.
    if command -v qtpaths6 >/dev/null 2>&1; then
        lupdate="$(qtpaths6 --query QT_HOST_BINS)/lupdate"
    fi
    if [ -z "$lupdate" ] || [ ! -x "$lupdate" ]; then
        lupdate=/usr/lib/qt6/bin/lupdate
    fi
fi
if [ ! -x "$lupdate" ] && ! command -v "$lupdate" >/dev/null 2>&1; then
    echo "update-translations.sh: lupdate not found (install qt6-l10n-tools or set LUPDATE)" >&2
    exit 1
fi

cd "$root"
mkdir -p "$catalogues"

ts_files=()
if [ ${#languages[@]} -eq 0 ]; then
    for file in "$catalogues"/voltsmith_*.ts; do
        [ -e "$file" ] && ts_files+=("$file")
    done
    if [ ${#ts_files[@]} -eq 0 ]; then
        echo "update-translations.sh: no catalogue in $catalogues; name a language to start one" >&2
        exit 1
    fi
else
    for language in "${languages[@]}"; do
        ts_files+=("$catalogues/voltsmith_$language.ts")
    done
fi

# Relative locations without line numbers in .ui files keep the catalogues' diffs to
# the texts themselves when code moves around.
"$lupdate" -silent \
    -source-language en \
    -locations relative -no-ui-lines \
    -extensions cpp,h,ui \
    -tr-function-alias QT_TRANSLATE_NOOP3+=VS_MSG \
    "${drop_obsolete[@]}" \
    src \
    -ts "${ts_files[@]}"

python3 "$root/scripts/translation_status.py" "${ts_files[@]}"
