#include "system/ProfileFiles.h"

#include "system/PerUserFiles.h"
#include "system/SystemPaths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const char profileMarker[] = "[Profile]";
const char descriptionKey[] = "ProfileDescription";
const char cfgSuffix[] = ".cfg";

// The first row of the profile list in every language the program speaks.
const char *const reservedNames[] = {
    "Factory Default",       "Paramètres du fabricant",         "Werkseinstellung",
    "Impostazioni fabbrica", "Valor predeterminado de fábrica", "Padrão de fábrica",
};

const QLatin1Char forbiddenCharacters[] = {
    QLatin1Char('/'),
    QLatin1Char('"'),
    QLatin1Char('`'),
    QLatin1Char(';'),
};

constexpr int maximumNameBytes = 251;
constexpr int maximumDescriptionLength = 1024;

bool readAll(const QString &path, QByteArray *data)
{
    return readPerUserFile(path, data);
}

// Anything at the path, a link included, without following it.
bool entryExists(const QString &path)
{
    struct stat info
    {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QByteArray withoutCarriageReturn(const QByteArray &line)
{
    return line.endsWith('\r') ? line.left(line.size() - 1) : line;
}

bool isDescriptionLine(const char *line, int length)
{
    // The key holds no "=": the line's first one follows it.
    const int keyLength = int(sizeof descriptionKey - 1);
    return length > keyLength && line[keyLength] == '='
           && memcmp(line, descriptionKey, size_t(keyLength)) == 0;
}

bool isDescriptionLine(const QByteArray &line)
{
    return isDescriptionLine(line.constData(), line.size());
}

bool isMarkerLine(const char *line, int length)
{
    if (length > 0 && line[length - 1] == '\r')
        --length;
    return length == int(sizeof profileMarker - 1)
           && memcmp(line, profileMarker, sizeof profileMarker - 1) == 0;
}

struct ProfileLines
{
    bool marker = false;
    bool description = false;
};

// Scanned in place, up to the line that shows both.
ProfileLines profileLinesOf(const QByteArray &data)
{
    ProfileLines found;
    const char *line = data.constData();
    const char *const end = line + data.size();
    while (!(found.marker && found.description)) {
        const auto *newline = static_cast<const char *>(memchr(line, '\n', size_t(end - line)));
        const int length = int((newline ? newline : end) - line);
        found.marker = found.marker || isMarkerLine(line, length);
        found.description = found.description || isDescriptionLine(line, length);
        if (!newline)
            break;
        line = newline + 1;
    }
    return found;
}

// "[Profile]" anywhere. A printer's file holds no "[" at all, which memchr
// tells at the speed of memory.
bool holdsMarker(const QByteArray &data)
{
    const char *at = data.constData();
    const char *const end = at + data.size();
    const size_t length = sizeof profileMarker - 1;
    while ((at = static_cast<const char *>(memchr(at, '[', size_t(end - at))))) {
        if (size_t(end - at) >= length && memcmp(at, profileMarker, length) == 0)
            return true;
        ++at;
    }
    return false;
}

// A profile has both lines. A file with no "[Profile]" anywhere, as a
// printer's, is told by that one search.
bool isProfile(const QByteArray &data)
{
    if (!holdsMarker(data))
        return false;
    const ProfileLines lines = profileLinesOf(data);
    return lines.marker && lines.description;
}

bool hasProfileLine(const QString &path)
{
    QByteArray data;
    return readAll(path, &data) && profileLinesOf(data).marker;
}

// The ".cfg" files of the per-user directory, by exact name: those are the
// names a profile is written under.
QStringList cfgFileNames()
{
    const QDir dir(perUserDirectoryPath(), QStringLiteral("*.cfg"), QDir::Name | QDir::IgnoreCase,
                   QDir::AllEntries | QDir::CaseSensitive);
    return dir.entryList();
}

QString withoutCfgSuffix(const QString &file)
{
    return file.left(file.size() - int(sizeof cfgSuffix - 1));
}

bool isCfgName(const QString &file)
{
    return file.endsWith(QLatin1String(cfgSuffix));
}

enum class Scan { Count, Name, CountAndName };

// Each file of the per-user folder read once, and only those that the
// answer needs: for names, the ".cfg" files (only those of `only`, in any
// case of letters, when it is set); for the count, the files that are not
// set aside.
ProfileFolder scanFolder(Scan scan, const QString &only)
{
    const bool counted = scan != Scan::Name;
    const bool named = scan != Scan::Count;
    auto nameWanted = [&](const QString &file) {
        return named && isCfgName(file)
               && (only.isEmpty()
                   || withoutCfgSuffix(file).compare(only, Qt::CaseInsensitive) == 0);
    };
    // A ".cfg" name is never a set-aside one: the pattern is not tried on
    // the thousand of them.
    auto countWanted = [&](const QString &file) {
        return counted && (isCfgName(file) || !isSetAsideName(file));
    };
    ProfileFolder found;
    readPerUserFolder([&](const QString &file) { return nameWanted(file) || countWanted(file); },
                      [&](const QString &file, const QByteArray &data) {
                          if (countWanted(file) && holdsMarker(data))
                              ++found.profileCount;
                          if (nameWanted(file) && !isProfile(data))
                              found.nonProfileSettingsNames << withoutCfgSuffix(file);
                      });
    return found;
}

// The entries of a folder that QDir lists without hidden and system ones
// (no name that begins with ".", no FIFO, socket or device, no link to
// nothing), in no order. Read straight from the folder: QDir builds and
// sorts an entry for each, which a site's thousand queues make felt at
// every opening of the profile dialogs.
QStringList shownEntries(const QString &folder)
{
    QStringList names;
    DIR *entries = opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return names;
    while (const dirent *entry = readdir(entries)) {
        if (entry->d_name[0] == '.')
            continue;
        bool shown = entry->d_type == DT_REG || entry->d_type == DT_DIR;
        struct stat info
        {};
        if ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            && fstatat(dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            shown = S_ISLNK(info.st_mode) ? fstatat(dirfd(entries), entry->d_name, &info, 0) == 0
                                          : S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
        }
        if (shown)
            names << QFile::decodeName(entry->d_name);
    }
    closedir(entries);
    return names;
}

} // namespace

QString profilePath(const QString &name)
{
    return perUserDirectoryPath() + name + QLatin1String(cfgSuffix);
}

QStringList listProfileNames()
{
    // Case-sensitive, so that every listed name leads back to its own file.
    QStringList names;
    const QStringList files = cfgFileNames();
    for (const QString &file : files) {
        if (hasProfileLine(perUserDirectoryPath() + file))
            names << withoutCfgSuffix(file);
    }
    return names;
}

ProfileFolder readProfileFolder()
{
    return scanFolder(Scan::CountAndName, QString());
}

QStringList nonProfileSettingsNames()
{
    return scanFolder(Scan::Name, QString()).nonProfileSettingsNames;
}

QStringList nonProfileSettingsNames(const QString &name)
{
    return scanFolder(Scan::Name, name).nonProfileSettingsNames;
}

int countProfiles()
{
    return scanFolder(Scan::Count, QString()).profileCount;
}

QStringList installedQueueNames()
{
    QStringList names;
    const QStringList entries = shownEntries(SystemPaths::cupsPpdDirectory());
    for (const QString &entry : entries) {
        names << entry.left(entry.indexOf(QLatin1Char('.')));
        // A queue name may itself hold a dot: its file is still "<name>.ppd".
        const int suffix = entry.lastIndexOf(QLatin1String(".ppd"));
        if (suffix > 0 && entry.left(suffix) != names.last())
            names << entry.left(suffix);
    }
    return names;
}

bool isReservedName(const QString &name)
{
    const QString simplified = name.simplified();
    for (const char *reserved : reservedNames) {
        if (simplified.compare(QString::fromUtf8(reserved), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isAcceptableProfile(const QString &name, const QString &description,
                         const QStringList &queueNames)
{
    if (name.isEmpty() || isReservedName(name))
        return false;
    if (queueNames.contains(name, Qt::CaseInsensitive))
        return false;
    if (name.startsWith(QLatin1Char('.')))
        return false;
    for (QLatin1Char forbidden : forbiddenCharacters) {
        if (name.contains(forbidden))
            return false;
    }
    if (description.size() > maximumDescriptionLength)
        return false;
    return name.toUtf8().size() <= maximumNameBytes;
}

QString escapeDescription(const QString &description)
{
    QString stored = description;
    return stored.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString unescapeDescription(const QString &stored)
{
    QString description = stored;
    return description.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

QString storedDescription(const QString &name)
{
    QByteArray data;
    if (!readAll(profilePath(name), &data))
        return QString();
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = withoutCarriageReturn(raw);
        if (isDescriptionLine(line))
            return QString::fromUtf8(line.mid(line.indexOf('=') + 1));
    }
    return QString();
}

bool removeProfile(const QString &name)
{
    const QString path = profilePath(name);
    return QFile::remove(path) || !entryExists(path);
}

ProfileRewrite rewriteProfile(const QString &oldName, const QString &newName,
                              const QString &description, bool replaceExisting)
{
    const QString oldPath = profilePath(oldName);
    const QString newPath = profilePath(newName);
    const bool renamed = oldPath != newPath;
    if (renamed && !replaceExisting && entryExists(newPath))
        return ProfileRewrite::TargetExists;

    QByteArray data;
    if (!readAll(oldPath, &data))
        return ProfileRewrite::Failed;

    QList<QByteArray> lines = data.split('\n');
    const QByteArray descriptionLine = QByteArray(descriptionKey) + '=' + description.toUtf8();
    for (QByteArray &line : lines) {
        if (isDescriptionLine(withoutCarriageReturn(line)))
            line = descriptionLine + (line.endsWith('\r') ? "\r" : "");
    }
    const QByteArray rewritten = lines.join('\n');

    if (description.contains(QLatin1Char('\n')) || description.contains(QLatin1Char('\r'))
        || !writePerUserFile(newPath, rewritten))
        return ProfileRewrite::Failed;
    if (renamed)
        QFile::remove(oldPath);
    return ProfileRewrite::Done;
}
