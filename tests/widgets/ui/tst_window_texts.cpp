/*
 * Checks that the texts of the grid layer's widgets go through Qt's translation system and change
 * in windows that are already open. MarkingTranslator wraps each source text of four contexts in
 * angle brackets, so a text that is untranslated or not refreshed stays plain. The first test
 * builds a find field, a field dialog and apply/cancel buttons and checks their English texts. It
 * then installs the translator, waits for the marked texts, removes it and waits for English
 * again. The second test checks channel icon and column names through the same translator.
 */
#include "grid/channel_icons.h"
#include "support/ui/ui_support.h"
#include "widgets/field_dialog.h"
#include "widgets/find_field.h"
#include "widgets/report_widgets.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// A language that marks every text of the grid layer's contexts, so a text left out of the
// translation system, or not set again when the language changes, shows unmarked.
class MarkingTranslator : public QTranslator
{
public:
    // The translator reports that it holds translations even though it loads no file.
    bool isEmpty() const override { return false; }
    // For other contexts it returns an empty string, which Qt takes as no translation, so the
    // source text is shown; for the four listed contexts "OK" becomes "<OK>".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QStringList contexts{
            QStringLiteral("FindField"), QStringLiteral("ChannelIcons"),
            QStringLiteral("FieldDialog"), QStringLiteral("ReportWidgets")};
        if (!contexts.contains(QLatin1String(context)))
            return {};
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
};

// The texts a user (or a screen reader) meets in a window built from the grid layer's parts.
QStringList shownTexts(const QLineEdit& find, const QList<QPushButton*>& buttons)
{
    // Order matters for the comparisons: placeholder, accessible name, each clear button's
    // accessible name, then the buttons in the order given.
    QStringList texts{find.placeholderText(), find.accessibleName()};
    for (const QToolButton* clear : find.findChildren<QToolButton*>())
        texts.push_back(clear->accessibleName());
    for (const QPushButton* button : buttons)
        texts.push_back(button->text());
    return texts;
}

} // namespace

class TestWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void openWindowsTakeANewLanguage();
    void channelListNamesAreTranslated();
};

void TestWindowTexts::openWindowsTakeANewLanguage()
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    QLineEdit* find = tt::createFindField(&window, &window).edit;
    layout->addWidget(find);
    QDialog fieldDialog;
    QPushButton* ok = tt::layOutFieldDialog(fieldDialog, new QLineEdit);
    QPushButton* exit = nullptr;
    // The last push button other than OK is taken as the exit button.
    for (QPushButton* button : fieldDialog.findChildren<QPushButton*>())
        if (button != ok)
            exit = button;
    QDialog review;
    QPushButton* apply = nullptr;
    QPushButton* cancel = nullptr;
    tt::applyCancelButtons(review, apply, cancel);
    window.show();
    fieldDialog.show();
    review.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QPushButton*> buttons{ok, exit, apply, cancel};
    // "Find channel" appears twice, once as the placeholder and once as the accessible name.
    const QStringList english{QStringLiteral("Find channel"),
                              QStringLiteral("Find channel"),
                              QStringLiteral("Clear find field"),
                              QStringLiteral("OK"),
                              QStringLiteral("Exit"),
                              QStringLiteral("Apply"),
                              QStringLiteral("Cancel")};
    QCOMPARE(shownTexts(*find, buttons), english);

    MarkingTranslator language;
    QVERIFY(QCoreApplication::installTranslator(&language));
    QStringList marked;
    for (const QString& text : english)
        marked.push_back(QStringLiteral("<%1>").arg(text));
    // The change reaches the windows through the event loop.
    tt::test::waitUntil([&] { return shownTexts(*find, buttons) == marked; });
    QCOMPARE(shownTexts(*find, buttons), marked);

    // Removing the translator must bring every text back to English.
    QCoreApplication::removeTranslator(&language);
    tt::test::waitUntil([&] { return shownTexts(*find, buttons) == english; });
    QCOMPARE(shownTexts(*find, buttons), english);
}

void TestWindowTexts::channelListNamesAreTranslated()
{
    MarkingTranslator language;
    QVERIFY(QCoreApplication::installTranslator(&language));
    // The names are built when the function is called, so they reflect the translator installed at
    // that moment.
    QCOMPARE(tt::channelIconNames(),
             (QStringList{QStringLiteral("<HD>"), QStringLiteral("<scrambled>"),
                          QStringLiteral("<locked>"), QStringLiteral("<new>")}));
    QCOMPARE(tt::channelColumnNames(),
             (QStringList{QStringLiteral("<Channel>"), QStringLiteral("<HD>"),
                          QStringLiteral("<Scrambled>"), QStringLiteral("<Locked>")}));
    QCoreApplication::removeTranslator(&language);
    // Once the translator is removed, the next call returns the plain source text.
    QCOMPARE(tt::channelIconNames().first(), QStringLiteral("HD"));
}

QTEST_MAIN(TestWindowTexts)
#include "tst_window_texts.moc"
