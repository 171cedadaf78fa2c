#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Every message text stands once: in the text headers (*_texte.h) and the program's .cpp files
// a text is spelled in one constant; the others name it by reference. The texts are read from
// the sources: a constant `const QString kName = …;` made of QStringLiteral("…"), QString(n, u' ')
// and u'…' joined by '+' counts, with its blanks and line breaks; and so does a QStringLiteral("…")
// standing anywhere else, when it is as long as a message or a window title (kMeldungslaenge
// characters); shorter ones are mostly the windows' labels. Style sheets are no texts.

namespace {

namespace fs = std::filesystem;

const fs::path kQuelle = fs::path(PROGRAM_DATA_DIR).parent_path();
constexpr std::size_t kMeldungslaenge = 30;

struct Leser {
    const std::string& t;
    std::size_t p;

    void leer() {
        while (p < t.size()) {
            if (std::isspace(static_cast<unsigned char>(t[p]))) {
                ++p;
            } else if (t.compare(p, 2, "//") == 0) {
                p = t.find('\n', p);
                if (p == std::string::npos) p = t.size();
            } else {
                break;
            }
        }
    }
    bool nimm(const char* s) {
        leer();
        const std::size_t n = std::char_traits<char>::length(s);
        if (t.compare(p, n, s) != 0) return false;
        p += n;
        return true;
    }
    // One escape sequence or character of a literal.
    bool zeichen(std::string& aus, char ende) {
        if (p >= t.size() || t[p] == ende || t[p] == '\n') return false;
        if (t[p] != '\\') {
            aus += t[p++];
            return true;
        }
        if (p + 1 >= t.size()) return false;
        const char c = t[p + 1];
        p += 2;
        switch (c) {
            case 'n': aus += '\n'; return true;
            case 't': aus += '\t'; return true;
            case '"': aus += '"'; return true;
            case '\'': aus += '\''; return true;
            case '\\': aus += '\\'; return true;
            default: aus += '\\'; aus += c; return true;
        }
    }
    bool literal(std::string& aus) {
        if (!nimm("\"")) return false;
        while (zeichen(aus, '"')) {
        }
        return nimm("\"");
    }
    // The constant's text, or false where it is made of anything else.
    bool wert(std::string& aus) {
        bool teil = false;
        for (;;) {
            if (nimm("QStringLiteral(")) {
                if (!literal(aus)) return false;
                while (literal(aus)) {
                }
                if (!nimm(")")) return false;
            } else if (nimm("QString(")) {
                leer();
                std::size_t n = 0;
                while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p]))) n = n * 10 + (t[p++] - '0');
                if (!nimm(",") || !nimm("u' ')")) return false;
                aus.append(n, ' ');
            } else if (nimm("u'")) {
                if (!zeichen(aus, '\'') || !nimm("'")) return false;
            } else {
                return false;
            }
            teil = true;
            if (nimm(";")) return teil;
            if (!nimm("+")) return false;
        }
    }
};

bool gelesen(const fs::path& datei) {
    const std::string name = datei.filename().string();
    const std::string ordner = fs::relative(datei, kQuelle).begin()->string();
    if (ordner == "tests" || ordner == "bench" || ordner.rfind("build", 0) == 0 || ordner.front() == '.') return false;
    return name.ends_with("_texte.h") || name.ends_with(".cpp");
}

// Characters of a UTF-8 text.
std::size_t zeichenzahl(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

bool meldungstext(const std::string& s) {
    const bool stil = s.find('{') != std::string::npos || (!s.empty() && s.back() == ';');
    return !stil && zeichenzahl(s) >= kMeldungslaenge;
}

// Text → where it is spelled ("visits/besuche_texte.h kKeineDaten", "visits/tkh_eingabe.cpp:555").
std::map<std::string, std::vector<std::string>> texte_lesen() {
    std::map<std::string, std::vector<std::string>> texte;
    for (auto it = fs::recursive_directory_iterator(kQuelle); it != fs::recursive_directory_iterator(); ++it) {
        const std::string ordner = fs::relative(it->path(), kQuelle).begin()->string();
        if (it->is_directory() && (ordner == "tests" || ordner.rfind("build", 0) == 0 || ordner.front() == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !gelesen(it->path())) continue;
        std::ifstream ein(it->path(), std::ios::binary);
        std::stringstream ss;
        ss << ein.rdbuf();
        const std::string t = ss.str();
        const std::string datei = fs::relative(it->path(), kQuelle).string();
        std::vector<std::pair<std::size_t, std::size_t>> konstanten;  // their spans in the file
        for (std::size_t p = t.find("const QString k"); p != std::string::npos; p = t.find("const QString k", p + 1)) {
            std::size_t q = p + std::char_traits<char>::length("const QString ");
            std::size_t e = q;
            while (e < t.size() && (std::isalnum(static_cast<unsigned char>(t[e])) || t[e] == '_')) ++e;
            Leser l{t, e};
            if (!l.nimm("=")) continue;
            std::string text;
            if (!l.wert(text)) continue;
            texte[text].push_back(datei + " " + t.substr(q, e - q));
            konstanten.emplace_back(p, l.p);
        }
        for (std::size_t p = t.find("QStringLiteral("); p != std::string::npos; p = t.find("QStringLiteral(", p + 1)) {
            if (std::any_of(konstanten.begin(), konstanten.end(), [p](auto s) { return s.first <= p && p < s.second; }))
                continue;
            Leser l{t, p + std::char_traits<char>::length("QStringLiteral(")};
            std::string text;
            if (!l.literal(text)) continue;
            while (l.literal(text)) {
            }
            if (meldungstext(text))
                texte[text].push_back(datei + ":" + std::to_string(std::count(t.begin(), t.begin() + p, '\n') + 1));
        }
    }
    return texte;
}

TEST(MeldungstexteTest, JederTextStehtEinmal) {
    const auto texte = texte_lesen();
    // The reader finds the shared texts (a wrong source folder would find nothing).
    const auto frage = texte.find("Wollen Sie diesen Datensatz wirklich löschen ??");
    ASSERT_NE(frage, texte.end());
    EXPECT_EQ(frage->second, std::vector<std::string>{"storage/buch_texte.h kDatensatzLoeschenFrage"});
    ASSERT_TRUE(texte.contains(std::string("   Noch keine Salvorantesdaten vorhanden. \n") + std::string(40, ' ')));
    // … and the long literals standing in the code, with their place.
    const auto titel = texte.find("Die automatische Datensicherung wird ausgeführt.");
    ASSERT_NE(titel, texte.end());
    ASSERT_EQ(titel->second.size(), 1u);
    EXPECT_TRUE(titel->second[0].starts_with("settings/tdatensicherung.cpp:")) << titel->second[0];
    EXPECT_FALSE(texte.contains("QLineEdit { lineedit-password-character: 35; }"));  // a style sheet is no text

    for (const auto& [text, stellen] : texte) {
        if (stellen.size() < 2) continue;
        std::string wo;
        for (const auto& s : stellen) wo += "\n    " + s;
        ADD_FAILURE() << "the text \"" << text << "\" is spelled more than once:" << wo;
    }
}

}  // namespace
