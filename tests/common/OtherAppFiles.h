// Other applications' print settings in a home folder, as they stand before
// an Apply, and whether an Apply has brought them into line.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace OtherAppFiles {

const char pageSetup[] = ".config/gedit/gedit-page-setup";
const char officeRegistry[] = ".config/libreoffice/4/user/registrymodifications.xcu";
// Saved print settings of gedit, evince and eog: deleted by an update.
const char *const printSettings[] = {".config/gedit/gedit-print-settings",
                                     ".config/evince/print-settings",
                                     ".config/eog/eog-print-settings.ini"};

inline QByteArray collation(const char *value)
{
    return QByteArray("<item oor:path=\"/A/Print\"><prop oor:name=\"Collate\"><value>") + value
           + "</value></prop></item>\n";
}

inline bool putFile(const QString &home, const char *relative, const QByteArray &content)
{
    const QString path = home + QLatin1Char('/') + QLatin1String(relative);
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(content) == content.size();
}

// gedit's page setup for Folio, the print settings of gedit, evince and eog,
// LibreOffice's collation on.
inline bool put(const QString &home)
{
    bool put = putFile(home, pageSetup, "[Page Setup]\nPPDName=Folio\nWidth=210\n")
               && putFile(home, officeRegistry, collation("true"));
    for (const char *file : printSettings)
        put = put && putFile(home, file, "[Print Settings]\nn-copies=2\n");
    return put;
}

// Whether an update for US Letter has been made: the page setup rewritten,
// the print settings gone, the collation off.
inline bool inLineWithLetter(const QString &home)
{
    const auto read = [&home](const char *relative) {
        QFile file(home + QLatin1Char('/') + QLatin1String(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const char *file : printSettings) {
        if (QFileInfo::exists(home + QLatin1Char('/') + QLatin1String(file)))
            return false;
    }
    return read(pageSetup).startsWith("[Page Setup]\nPPDName=Letter\nDisplayName=US Letter\n")
           && read(officeRegistry) == collation("false");
}

} // namespace OtherAppFiles
