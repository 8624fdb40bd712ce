#include "platform/Screen.h"

#include "support/TestMain.h"

class ScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void dpiIsThatOfThePrimaryScreen()
    {
        QCOMPARE(platform::desktopLogicalDpi(), qEnvironmentVariableIntValue("QT_FONT_DPI"));
    }
};

MURMEL_TEST_MAIN(ScreenTest)
#include "ScreenTest.moc"
