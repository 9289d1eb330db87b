#include "dialogs/ProfileFormDialog.h"

#include "system/AppState.h"
#include "system/ProfileFiles.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>

#include <algorithm>

namespace {

// Control characters have no place in a profile's name or description. The
// description may hold line breaks, which the profile file keeps as
// backslash and "n"; any other control character could split or garble its
// line.
enum class LineFeed { Refused, Allowed };

bool hasControl(const QString &text, LineFeed lineFeed = LineFeed::Refused)
{
    return std::any_of(text.cbegin(), text.cend(), [lineFeed](QChar c) {
        if (c == QLatin1Char('\n'))
            return lineFeed == LineFeed::Refused;
        return c.unicode() < 0x20 || c.unicode() == 0x7f;
    });
}

// A name of another length is passed over unfolded.
bool sameIgnoringCase(const QString &one, const QString &other)
{
    return one.size() == other.size() && one.compare(other, Qt::CaseInsensitive) == 0;
}

// A description field that refuses a paste or drop carrying a control
// character other than a line feed; typed keys cannot produce one.
class DescriptionEdit : public QTextEdit
{
public:
    explicit DescriptionEdit(QWidget *parent)
        : QTextEdit(parent)
    {
        // Rich text would be dropped on saving anyway; plain text is what
        // can be checked.
        setAcceptRichText(false);
    }

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return QTextEdit::canInsertFromMimeData(source)
               && !hasControl(source->text(), LineFeed::Allowed);
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (!hasControl(source->text(), LineFeed::Allowed))
            QTextEdit::insertFromMimeData(source);
    }
};

} // namespace

ProfileFormDialog::ProfileFormDialog(QWidget *parent, const QString &nameText,
                                     const QString &descriptionText)
    : QDialog(parent)
{
    layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    nameLabel = new QLabel(nameText, this);
    nameEdit = new QLineEdit(this);
    descriptionLabel = new QLabel(descriptionText, this);
    descriptionEdit = new DescriptionEdit(this);
    descriptionEdit->setMaximumSize(400, 50);
    descriptionEdit->setTabChangesFocus(true);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    setWindowModality(Qt::WindowModal);

    layout->addWidget(nameLabel, 1, 1, 1, 1);
    layout->addWidget(nameEdit, 2, 1, 1, 1);
    layout->addWidget(descriptionLabel, 7, 1, 1, 1);
    layout->addWidget(descriptionEdit, 8, 1, 1, 1);
    layout->addWidget(buttonBox, 10, 1, 1, 1);
    setMinimumSize(350, 200);

    // Caps the typed length (the byte limit is one of the rules) and keeps
    // out control characters, pasted ones included.
    nameEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\x{0}-\\x{1f}\\x{7f}]{0,251}")), this));
    setOkEnabled(false);
}

void ProfileFormDialog::reloadTakenNames(const QString &ownName, Reread reread)
{
    const QString typed = nameEdit->text();
    if (reread == Reread::AllNames || typed.isEmpty()) {
        takeNames(nonProfileSettingsNames(), ownName);
        return;
    }
    QStringList names = nonProfileSettingsNames(typed);
    for (const QString &name : qAsConst(settingsNames)) {
        if (!sameIgnoringCase(name, typed))
            names << name;
    }
    takeNames(names, ownName);
}

void ProfileFormDialog::takeNames(const QStringList &nonProfileNames, const QString &ownName)
{
    settingsNames = nonProfileNames;
    takenNames = installedQueueNames();
    // A printer's settings beside the profiles, its queue listed or not
    // (CUPS silent, its server down, the queue removed): never replaced by a
    // profile.
    for (const QString &name : nonProfileNames) {
        if (name != ownName)
            takenNames << name;
    }
}

bool ProfileFormDialog::checkFields()
{
    // The fields can still be given a control character in code, as the
    // edit dialog does with a stored name and description.
    const QString description = descriptionEdit->toPlainText();
    // Every queue of the window's last listing may have its ".cfg" file
    // beside the profiles, wherever its PPD is (a print server's is not in
    // the local PPD folder); the list may have been refilled since opening.
    // It is searched where it is: a large site lists a thousand queues, and
    // this runs at every key.
    const QString name = nameEdit->text();
    const bool listed =
        std::any_of(AppState::knownPrinters.cbegin(), AppState::knownPrinters.cend(),
                    [&name](const QString &queue) { return sameIgnoringCase(queue, name); });
    const bool valid = !listed && isAcceptableProfile(name, description, takenNames)
                       && !hasControl(name) && !hasControl(description, LineFeed::Allowed);
    setOkEnabled(valid);
    return valid;
}

void ProfileFormDialog::setOkEnabled(bool enabled)
{
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(enabled);
}
