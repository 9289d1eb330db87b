/*
 * Decides whether a folder may hold the user's files, and words what it finds for the user.
 * inspect takes an lstat of the folder and stateOf sorts it into a link, not a folder, another
 * owner's, writable by others, or trusted. create makes a missing folder and then inspects it
 * again; secure opens it without following links and, when only the write bits are wrong, clears
 * them and judges it again; openTrusted hands back a descriptor only for a trusted folder. Group
 * write counts as safe only for the user's private group, as isPrivateGroup decides, with one
 * answer cached.
 */
#include "system/PerUserFolder.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Without its trailing "/": with one, lstat and O_NOFOLLOW would follow a
// link in the folder's place.
QByteArray folderBytes(const QString &folder)
{
    QByteArray path = QFile::encodeName(folder);
    // Example: "/home/u/cfg//" becomes "/home/u/cfg"; a lone "/" is kept because of the size
    // check, and an empty name stays empty, which inspect and openTrusted refuse.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

// The account's name, or USER when the password database does not know the
// account (a directory service that is down, say).
QByteArray accountName(const passwd *own)
{
    // The name is copied at once; an unset or empty USER leaves it empty, and isPrivateGroup then
    // answers false.
    return own ? QByteArray(own->pw_name) : qgetenv("USER");
}

// The user's private group: the user's primary group, named as the user,
// with no other listed member, and not another account's own group as far
// as one look-up can tell. Accounts are never enumerated: where they come
// from a directory service that is slow or switched off, and a shared group
// would then pass for a private one.
bool isPrivateGroup(gid_t gid)
{
    const uid_t user = geteuid();
    // Holds only the latest answer, keyed by effective uid and gid, so checking many files of one
    // group costs one set of lookups; any other pair replaces it.
    static struct
    {
        bool known = false;
        uid_t user = 0;
        gid_t gid = 0;
        bool result = false;
    } cache;
    if (cache.known && cache.user == user && cache.gid == gid)
        return cache.result;

    const passwd *own = getpwuid(user);
    const QByteArray userName = accountName(own);
    // With no passwd entry, the effective group stands in for the primary group.
    const gid_t primary = own ? own->pw_gid : getegid();
    bool alone = gid == primary && !userName.isEmpty();
    QByteArray groupName;
    if (alone) {
        const group *entry = getgrgid(gid);
        // The group must carry the user's name, and every listed member must be the user; an empty
        // member list passes. Example: members {"alice"} pass, {"alice","bob"} fail at "bob".
        alone = entry && userName == entry->gr_name;
        for (char **member = entry ? entry->gr_mem : nullptr; alone && member && *member; ++member)
            alone = userName == *member;
        if (entry)
            groupName = entry->gr_name;
    }
    // The group bears the name of another account: it is that account's.
    if (alone) {
        // groupName equals userName here, so this refuses a name (from USER, say) that the
        // database gives to another uid.
        const passwd *named = getpwnam(groupName.constData());
        alone = !named || named->pw_uid == user;
    }
    // A false answer is cached as well as a true one.
    cache = {true, user, gid, alone};
    return alone;
}

// World write always fails; group write passes only for a private group. Example: 0775 with the
// user's private group passes, 0775 with a shared group fails.
bool othersCannotWrite(const struct stat &info)
{
    if (info.st_mode & S_IWOTH)
        return false;
    return !(info.st_mode & S_IWGRP) || isPrivateGroup(info.st_gid);
}

// The order decides the report: a link owned by another account is reported as Link, and ownership
// is looked at only for a directory.
PerUserFolder::State stateOf(const struct stat &info)
{
    if (S_ISLNK(info.st_mode))
        return PerUserFolder::Link;
    if (!S_ISDIR(info.st_mode))
        return PerUserFolder::NotAFolder;
    if (info.st_uid != geteuid())
        return PerUserFolder::OtherOwner;
    if (!othersCannotWrite(info))
        return PerUserFolder::WritableByOthers;
    return PerUserFolder::Trusted;
}

} // namespace

PerUserFolder::State PerUserFolder::inspect(const QString &folder)
{
    const QByteArray path = folderBytes(folder);
    struct stat info
    {};
    if (path.isEmpty())
        return Unexaminable;
    // Only ENOENT counts as Missing, the one state create acts on; any other lstat failure is
    // Unexaminable.
    if (lstat(path.constData(), &info) != 0)
        return errno == ENOENT ? Missing : Unexaminable;
    return stateOf(info);
}

PerUserFolder::State PerUserFolder::create(const QString &folder)
{
    // The mkdir result is not used: the second inspect reports what is really there, whether mkdir
    // failed or another process made the folder first. Only the last level is created here.
    if (inspect(folder) == Missing)
        mkdir(folderBytes(folder).constData(), creationMode(folder));
    return inspect(folder);
}

mode_t PerUserFolder::creationMode(const QString &folder)
{
    // The new folder's group: the parent's when it hands its group down,
    // else the process's.
    QByteArray parent = folderBytes(folder);
    const int slash = parent.lastIndexOf('/');
    // Example: "/home/u/cfg" gives "/home/u", "/cfg" gives "/", and "cfg" gives ".".
    parent = slash > 0 ? parent.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    struct stat info
    {};
    // With the setgid bit on the parent a new directory takes the parent's group, so that group is
    // the one judged.
    const gid_t group =
        stat(parent.constData(), &info) == 0 && (info.st_mode & S_ISGID) ? info.st_gid : getegid();
    // Group write is offered only to a private group; mkdir still applies the umask.
    return isPrivateGroup(group) ? 0775 : 0755;
}

PerUserFolder::State PerUserFolder::secure(const QString &folder, bool *tightened)
{
    *tightened = false;
    // O_NOFOLLOW and O_DIRECTORY refuse a link or a non-directory; inspect then tells which it
    // was.
    const int fd =
        open(folderBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return inspect(folder);
    struct stat info
    {};
    State state = fstat(fd, &info) == 0 ? stateOf(info) : Unexaminable;
    // The user's own folder: only the bits are wrong, and the user may put
    // them right. The files in it are still checked one by one.
    if (state == WritableByOthers
        && fchmod(fd, info.st_mode & 07777 & ~mode_t(S_IWGRP | S_IWOTH)) == 0) {
        *tightened = true;
        // Bits are cleared only in the WritableByOthers state, so another account's folder is
        // never changed; the mask keeps setgid and the other bits. The state is rebuilt from a
        // fresh fstat after the change.
        state = fstat(fd, &info) == 0 ? stateOf(info) : Unexaminable;
    }
    close(fd);
    return state;
}

QString PerUserFolder::tightenedText(const QString &folder)
{
    return tr("The settings folder %1 could be changed by other accounts. Now only you can "
              "change it.")
        .arg(QFile::decodeName(folderBytes(folder)));
}

QString PerUserFolder::setAsideText(const QString &folder, const QStringList &names,
                                    const QStringList &newNames, QString *details)
{
    // Enough to see what happened; the rest would push OK off the screen.
    const int shownNames = 10;
    const int shownLength = 60;
    const QString arrow = QStringLiteral(" \u2192 ");
    auto shortened = [&](const QString &name) {
        if (name.size() <= shownLength)
            return name;
        // Example: a 100-character name keeps 40 leading and 19 trailing characters around the
        // ellipsis, 60 in all; each side loses one when it would split a surrogate pair.
        int head = shownLength * 2 / 3;
        int tail = shownLength - head - 1;
        if (name.at(head - 1).isHighSurrogate())
            --head;
        if (name.at(name.size() - tail).isLowSurrogate())
            --tail;
        return name.left(head) + QChar(0x2026) + name.right(tail);
    };

    // Those set aside and those still open to other accounts are told
    // apart: each group under a sentence that is true of it.
    QStringList asideNames;
    QStringList asideNewNames;
    QStringList leftNames;
    details->clear();
    // Pairs run to the shorter list. details lists every file in full, unshortened but escaped.
    for (int i = 0; i < names.size() && i < newNames.size(); ++i) {
        const QString name = visibleName(names.at(i));
        const QString newName = visibleName(newNames.at(i));
        if (newName.isEmpty()) {
            leftNames << name;
            *details += tr("%1 (not set aside)").arg(name) + QLatin1Char('\n');
        } else {
            asideNames << name;
            asideNewNames << newName;
            *details += name + arrow + newName + QLatin1Char('\n');
        }
    }
    // The ten lines are shared when both groups appear. Example: 3 set aside and 14 left each get
    // 5 lines; a single group gets 10.
    const int perGroup = asideNames.isEmpty() || leftNames.isEmpty() ? shownNames : shownNames / 2;
    bool cut = false;
    auto listed = [&](QString text, const QStringList &oldNames, const QStringList &movedTo) {
        for (int i = 0; i < oldNames.size() && i < perGroup; ++i) {
            const QString shownName = shortened(oldNames.at(i));
            // cut notes any shortening or omission; only then is details kept.
            cut = cut || shownName.size() < oldNames.at(i).size();
            text += QLatin1Char('\n') + shownName;
            if (i < movedTo.size()) {
                const QString shownNewName = shortened(movedTo.at(i));
                cut = cut || shownNewName.size() < movedTo.at(i).size();
                text += arrow + shownNewName;
            }
        }
        if (oldNames.size() > perGroup) {
            cut = true;
            text += QLatin1Char('\n') + tr("and %n more", nullptr, oldNames.size() - perGroup);
        }
        return text;
    };

    const QString shownFolder = visibleName(QFile::decodeName(folderBytes(folder)));
    QStringList paragraphs;
    if (!asideNames.isEmpty())
        paragraphs << listed(tr("These files in the settings folder %1 could be changed by "
                                "other accounts, so they were not read. They are kept, "
                                "readable by you alone, under new names:")
                                 .arg(shownFolder),
                             asideNames, asideNewNames)
                          + QLatin1Char('\n')
                          + tr("Check such a file before you give it its old name again.");
    if (!leftNames.isEmpty())
        paragraphs << listed(tr("These files in the settings folder %1 could be changed by "
                                "other accounts, so they were not read. They could not be set "
                                "aside, and other accounts may still read and change them:")
                                 .arg(shownFolder),
                             leftNames, QStringList())
                          + QLatin1Char('\n')
                          + tr("Check such a file, then remove it or make it readable by you "
                               "alone.");
    if (!cut)
        details->clear();
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString PerUserFolder::visibleName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    const QVector<uint> codes = name.toUcs4();
    for (const uint code : codes) {
        switch (code) {
        // The backslash is doubled so that a name already containing text like "\n" cannot pass
        // for an escape.
        case '\\':
            shown += QLatin1String("\\\\");
            continue;
        case '\n':
            shown += QLatin1String("\\n");
            continue;
        case '\r':
            shown += QLatin1String("\\r");
            continue;
        case '\t':
            shown += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        switch (QChar::category(code)) {
        case QChar::Other_Control:
        case QChar::Other_Format: // the direction marks and overrides among them
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            shown += code > 0xFFFF ? QStringLiteral("\\U%1").arg(code, 8, 16, QLatin1Char('0'))
                                   : QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
            break;
        default:
            shown += QString::fromUcs4(&code, 1);
        }
    }
    return shown;
}

QString PerUserFolder::problemText(State state, const QString &folder)
{
    QString problem;
    switch (state) {
    case Trusted:
    // No text for Missing, which create can act on.
    case Missing:
        return QString();
    case Link:
        problem = tr("The settings folder %1 is a link to another place.");
        break;
    case NotAFolder:
        problem = tr("The settings folder %1 is not a folder.");
        break;
    case OtherOwner:
        problem = tr("The settings folder %1 belongs to another account.");
        break;
    case WritableByOthers:
        problem = tr("The settings folder %1 can be changed by other accounts.");
        break;
    case Unexaminable:
        problem = tr("The settings folder %1 cannot be examined.");
        break;
    }
    // Every problem ends with the same advice to have the folder removed or put right.
    return problem.arg(QFile::decodeName(folderBytes(folder))) + QLatin1Char('\n')
           + tr("Nothing was read or written there. Have it removed or put right, then start "
                "the program again.");
}

bool PerUserFolder::isUsersAlone(const struct stat &info)
{
    // The effective uid, the same one stateOf compares with.
    return isUsersAlone(info, geteuid());
}

bool PerUserFolder::isUsersAlone(const struct stat &info, uid_t user)
{
    // The same test the folder has to pass: owned by the user, and no write access for others
    // beyond a private group.
    return info.st_uid == user && othersCannotWrite(info);
}

int PerUserFolder::openTrusted(const QString &folder)
{
    const QByteArray path = folderBytes(folder);
    if (path.isEmpty())
        return -1;
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info
    {};
    // The opened descriptor is judged, not the path, so the state is that of the very folder
    // returned even if something else is put at the path afterwards.
    if (fstat(fd, &info) != 0 || stateOf(info) != Trusted) {
        close(fd);
        return -1;
    }
    return fd;
}
