// The version check's answer handling on any bytes a server could send: status
// line, headers and body, read the way the check reads a connection. The reader
// must never hold more than its limits, give the same verdict however the bytes
// arrive, and judge a well-framed document exactly as IsNewerPublishedVersion does,
// which in turn must agree with a plain reading of the version text.
#include "common/program_info.h"
#include "online/version_check.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, const QByteArray &answer)
{
    std::fprintf(stderr, "check failed: %s\n--- answer (%lld bytes) ---\n%s\n---\n", what, static_cast<long long>(answer.size()),
                 answer.left(2000).constData());
    std::abort();
}

VersionCheckLimits limitsOf(qint64 maxHeaderBytes, qint64 maxBodyBytes)
{
    VersionCheckLimits limits;
    limits.maxHeaderBytes = maxHeaderBytes;
    limits.maxBodyBytes = maxBodyBytes;
    return limits;
}

// The program's limits, and small ones that inputs of a few hundred bytes reach.
const VersionCheckLimits LimitSets[] = {VersionCheckLimits(), limitsOf(64, 16), limitsOf(40, 0), limitsOf(300, 120)};

// The head never holds more than its limit and one byte; the body neither, except
// for what came in with the last read of the head (refused at once when that is
// already too much); all that was read is within both limits and one byte.
bool withinLimits(qint64 largestHead, qint64 largestBody, qint64 bytesRead, const VersionCheckLimits &limits)
{
    return largestHead <= limits.maxHeaderBytes + 1
        && largestBody <= std::max(limits.maxBodyBytes, limits.maxHeaderBytes) + 1
        && bytesRead <= limits.maxHeaderBytes + limits.maxBodyBytes + 1;
}

// The reader fed in pieces of `piece` bytes at most (never more than its room), as
// a slow connection delivers them; the verdict, and whether the bytes gave it.
std::pair<bool, bool> readInPieces(const QByteArray &answer, const VersionCheckLimits &limits, qint64 piece)
{
    VersionAnswerReader reader(limits);
    qint64 at = 0;
    while (at < answer.size()) {
        const qint64 room = reader.room();
        if (room <= 0)
            return {false, true};
        const qint64 length = std::min(room, piece);
        const QByteArray bytes = answer.mid(at, length);
        at += bytes.size();
        if (const std::optional<bool> verdict = reader.take(bytes))
            return {*verdict, true};
        if (!withinLimits(reader.largestHead(), reader.largestBody(), at, limits))
            fail("the reader holds more than its limits while reading in pieces", answer);
    }
    return {reader.atEnd(), false};
}

// A plain reading of the rule: the first line (to CR or LF, at most 255
// characters, blanks around it dropped) is dot-separated decimal numbers, and the
// first one that differs from ProgramVersion's (missing ones are 0) is larger.
bool referenceNewer(const QByteArray &body)
{
    const qsizetype lineEnd = std::min<qsizetype>(
        {body.indexOf('\r') < 0 ? body.size() : body.indexOf('\r'),
         body.indexOf('\n') < 0 ? body.size() : body.indexOf('\n'), qsizetype(255)});
    const QString line = QString::fromLatin1(body.left(lineEnd)).trimmed();
    const QStringList published = line.split(QLatin1Char('.'));
    for (const QString &part : published) {
        if (part.isEmpty())
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
    }
    const QStringList running = ProgramVersion.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(published.size(), running.size()); ++i) {
        QString digits = i < published.size() ? published[i] : QStringLiteral("0");
        while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
            digits.remove(0, 1);
        const qulonglong ours = i < running.size() ? running[i].toULongLong() : 0;
        // ProgramVersion's numbers are small; 19 digits or more is larger than any.
        if (digits.size() >= 19)
            return true;
        const qulonglong theirs = digits.toULongLong();
        if (theirs != ours)
            return theirs > ours;
    }
    return false;
}

void checkAnswer(const QByteArray &answer, const VersionCheckLimits &limits)
{
    const VersionAnswer parsed = ParseVersionAnswer(answer, limits);
    if (parsed.bytesRead > answer.size()
        || !withinLimits(parsed.largestHead, parsed.largestBody, parsed.bytesRead, limits))
        fail("the reader held or read more than its limits", answer);
    if (parsed.newer && !(answer.startsWith("HTTP/1.") && answer.size() > 9 && answer.at(9) == '2'))
        fail("an answer without a 2xx status line gave a newer version", answer);

    for (const qint64 piece : {qint64(1), qint64(7)}) {
        const std::pair<bool, bool> inPieces = readInPieces(answer, limits, piece);
        if (inPieces.first != parsed.newer || inPieces.second != parsed.decidedBeforeClose)
            fail("the verdict depends on how the bytes arrive", answer);
    }
}

void checkDocument(const QByteArray &body)
{
    const bool newer = IsNewerPublishedVersion(body);
    if (newer != referenceNewer(body))
        fail("IsNewerPublishedVersion disagrees with the plain reading of the version", body);

    const VersionCheckLimits limits;
    if (body.size() > limits.maxBodyBytes)
        return;
    // The same document served in the ways a server may frame it.
    const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
    if (ParseVersionAnswer(head + body, limits).newer != newer)
        fail("a document ended by the close is judged otherwise", head + body);
    const QByteArray counted = "HTTP/1.1 200 OK\nContent-Length: " + QByteArray::number(body.size()) + "\n\n";
    if (ParseVersionAnswer(counted + body + "9.9.9\r\n", limits).newer != newer)
        fail("a document of a given Content-Length is judged otherwise", counted + body);
    if (ParseVersionAnswer("HTTP/1.0 404 Not Found\r\n\r\n" + body, limits).newer)
        fail("a 404 page gave a newer version", body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const VersionCheckLimits &limits : LimitSets)
        checkAnswer(input, limits);
    checkDocument(input);
    return 0;
}
