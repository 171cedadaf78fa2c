// The command names and the file endings are spelled once, in their tables; every other
// source file takes the constants. Scans the program's sources (not the tests) for a quoted
// spelling outside comments.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/befehl_namen.h"
#include "storage/dateiarten.h"

namespace {

// The text with its comments blanked out (line breaks kept), strings and characters as they are.
QString ohne_kommentare(const QString& t) {
    QString r = t;
    enum { Code, Text, Zeichen, Zeile, Block } z = Code;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r[i], n = i + 1 < r.size() ? r[i + 1] : QChar();
        switch (z) {
            case Code:
                if (c == u'"') z = Text;
                else if (c == u'\'') z = Zeichen;
                else if (c == u'/' && n == u'/') z = Zeile;
                else if (c == u'/' && n == u'*') z = Block;
                break;
            case Text:
            case Zeichen:
                if (c == u'\\') ++i;
                else if (c == (z == Text ? u'"' : u'\'')) z = Code;
                break;
            case Zeile:
                if (c == u'\n') z = Code;
                break;
            case Block:
                if (c == u'*' && n == u'/') {
                    r[i] = r[i + 1] = u' ';
                    ++i;
                    z = Code;
                }
                break;
        }
        if ((z == Zeile || z == Block) && c != u'\n') r[i] = u' ';
    }
    return r;
}

struct Fund {
    QString ort;  // file:line
    QString text;
};

// Every quoted `gesucht` in the program's .cpp/.h files outside comments, but for the files in
// `ausser` (paths from the source folder). The tests, hidden folders and build trees are left out.
std::vector<Fund> getippt(const std::vector<QString>& gesucht, const QStringList& ausser, int* dateien) {
    const QString wurzel = QFileInfo(QStringLiteral(SALVORANTES_QUELLEN)).canonicalFilePath();
    std::vector<Fund> r;
    *dateien = 0;
    QDirIterator it(wurzel, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = pfad.mid(wurzel.size() + 1);
        const QString erstes = rel.section(u'/', 0, 0);
        if (rel.contains(u'/') && (erstes == u"tests" || erstes.startsWith(u"build") || erstes.startsWith(u'.')))
            continue;
        if (ausser.contains(rel)) continue;
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) continue;
        ++*dateien;
        const QString text = ohne_kommentare(QString::fromUtf8(f.readAll()));
        for (const QString& g : gesucht) {
            const QString zitat = u'"' + g + u'"';
            for (qsizetype p = text.indexOf(zitat); p >= 0; p = text.indexOf(zitat, p + 1))
                r.push_back({rel + u':' + QString::number(text.left(p).count(u'\n') + 1), g});
        }
    }
    return r;
}

QString liste(const std::vector<Fund>& f) {
    QString s;
    for (const Fund& x : f) s += x.ort + QStringLiteral(": \"") + x.text + QStringLiteral("\"\n");
    return s;
}

}  // namespace

TEST(NamenTabellen, CommandNamesStandOnlyInTheirHeader) {
    std::vector<QString> namen;
    for (const QLatin1StringView n : befehl_name::alle) namen.push_back(n);
    int dateien = 0;
    const auto funde = getippt(namen, {QStringLiteral("platform/befehl_namen.h")}, &dateien);
    ASSERT_GT(dateien, 200) << "sources not found under " << SALVORANTES_QUELLEN;
    EXPECT_TRUE(funde.empty()) << "command names typed outside platform/befehl_namen.h:\n"
                               << liste(funde).toStdString();
}

TEST(NamenTabellen, FileEndingsStandOnlyInTheTableOfFileKinds) {
    using namespace endung;
    std::vector<QString> endungen;
    for (const QLatin1StringView e : {kSal, kSti, kZuz, kTrm, kLab, kMed, kArc, kIpf, kBlt, kBlz, kGew, kTem, kPef,
                                      kSmz, kApl, kApm, kApn, kAes, kAab, kAme, kZws})
        endungen.push_back(e);
    for (const QLatin1StringView m : {dateimaske::kSal, dateimaske::kZuz, dateimaske::kMed, dateimaske::kBlt,
                                      dateimaske::kBlz, dateimaske::kGew, dateimaske::kTem, dateimaske::kPef,
                                      dateimaske::kSmz})
        endungen.push_back(m);
    int dateien = 0;
    const auto funde =
        getippt(endungen, {QStringLiteral("storage/dateiarten.h"), QStringLiteral("storage/dateiarten.cpp")}, &dateien);
    ASSERT_GT(dateien, 200) << "sources not found under " << SALVORANTES_QUELLEN;
    EXPECT_TRUE(funde.empty()) << "file endings typed outside storage/dateiarten:\n" << liste(funde).toStdString();
}

// The scanner itself: a quoted name in code counts, in a comment or as part of a longer text not.
TEST(NamenTabellen, CommentsAreBlankedStringsKept) {
    const QString t = QStringLiteral("a(\"x.med\"); // \".med\"\n/* \".med\"\n */ b('\"'); \".med\"");
    const QString o = ohne_kommentare(t);
    EXPECT_EQ(o.count(u'\n'), 2);
    EXPECT_EQ(o.count(QStringLiteral("\".med\"")), 1);
    EXPECT_TRUE(o.endsWith(QStringLiteral("\".med\"")));
    EXPECT_TRUE(o.contains(QStringLiteral("\"x.med\"")));
}
