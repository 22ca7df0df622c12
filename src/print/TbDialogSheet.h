#pragma once

#include <QObject>
#include <QString>

class QPrintDialog;
class TbDesignHost;

// Shows the sheet the page goes on in a print dialog's page set-up (its Properties), for
// the printer chosen there. The toolkit makes the page set-up when it is first opened and
// starts it from the printer's default paper, whatever the printer was given: it would show
// (and hand back) A4 for a page of another size. So the sheet is set in it as it opens.
class TbDialogSheet : public QObject
{
public:
    // Follows the dialog's page set-ups while the dialog lives.
    static void follow(QPrintDialog *dialog, TbDesignHost *host);
    // The printer chosen in the dialog so far (the dialog gives it to its printer only when
    // it is accepted); empty for a print to a file.
    static QString chosenPrinter(const QPrintDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TbDialogSheet(QPrintDialog *dialog, TbDesignHost *host);
    void show(QWidget *setup);

    QPrintDialog *dialog;
    TbDesignHost *host;
};
