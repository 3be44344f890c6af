/*
 * Holds the kit's language, its message texts and the title of its message boxes in file-level
 * variables. KitString reads the language at each call, so texts fetched earlier do not change
 * with SetLanguage.
 */
#include "KitStrings.h"

#include <QFileInfo>

#include <dlfcn.h>

#include <array>

namespace kit {

namespace {

struct Entry {
    int id;
    const char* german;
    const char* english;
};

constexpr std::array<Entry, 6> kStrings{{
    {11602, "Ja", "Yes"},
    {11603, "Nein", "No"},
    {11604, "OK", "OK"},
    {11605, "Abbrechen", "Cancel"},
    {11607, "Wiederholen", "Retry"},
    {11609, "Alle", "All"},
}};

Language g_language = Language::Deutsch;
QString g_title;
bool g_titleSet = false;

// The file of the object that holds this function: the host program or the
// plug-in library the kit is linked into.
QString ownFileBaseName()
{
    Dl_info info{};
    // The function's own address leads dladdr to the binary that contains it, which for a plug-in
    // is the library and not the host.
    if (dladdr(reinterpret_cast<const void*>(&ownFileBaseName), &info) == 0 || !info.dli_fname
        || !*info.dli_fname)
        return QString();
    // Only the last suffix goes: "a.b.so" gives "a.b".
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).completeBaseName();
}

} // namespace

void SetLanguage(Language language) { g_language = language; }

Language CurrentLanguage() { return g_language; }

QString KitString(int id)
{
    for (const Entry& e : kStrings)
        if (e.id == id)
            return QString::fromUtf8(g_language == Language::Englisch ? e.english : e.german);
    return QString();
}

QString ApplicationTitle()
{
    // A separate flag, so that a title set to an empty string still counts as set.
    if (g_titleSet)
        return g_title;
    static const QString fileTitle = ownFileBaseName();
    return fileTitle;
}

void SetApplicationTitle(const QString& title)
{
    g_title = title;
    g_titleSet = true;
}

} // namespace kit
