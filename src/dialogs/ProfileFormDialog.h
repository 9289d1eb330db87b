#pragma once

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTextEdit;

// The form that the save and edit dialogs share: a name, a description and
// OK/Cancel, with OK enabled only while both keep the profile rules. The
// subclass gives the translated texts and connects the fields to its check.
class ProfileFormDialog : public QDialog
{
    Q_OBJECT

public:
    ProfileFormDialog(QWidget *parent, const QString &nameText, const QString &descriptionText);

protected:
    enum class Reread { AllNames, TypedName };
    // Re-reads the names a profile may not take: the installed queues' and
    // those of the settings files that are no profile, but for ownName's
    // file, the one a rename moves. With TypedName, only the settings files
    // of the name in the field, in any case of letters, are read again: all
    // that its check needs; the names read before stand for the others.
    void reloadTakenNames(const QString &ownName = QString(), Reread reread = Reread::AllNames);
    // As reloadTakenNames, with the settings files' names just read.
    void takeNames(const QStringList &nonProfileNames, const QString &ownName = QString());
    // Tests the rules, with the names read last and the queue names the
    // window lists now, and enables OK by the outcome.
    bool checkFields();
    void setOkEnabled(bool enabled);

    QGridLayout *layout;
    QLabel *nameLabel;
    QLineEdit *nameEdit;
    QLabel *descriptionLabel;
    QTextEdit *descriptionEdit;
    QDialogButtonBox *buttonBox;
    QStringList takenNames;

private:
    QStringList settingsNames;
};
