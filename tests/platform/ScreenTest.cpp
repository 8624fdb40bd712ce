/*
 * Checks that the desktop's logical DPI equals the value in QT_FONT_DPI, and that three spellings
 * of a Windows interface font resolve to Noto Sans CJK SC.
 */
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

    void interfaceFontFallsBackOnSimplifiedChinese()
    {
        for (const char* family : {"Microsoft YaHei", "Microsoft Yahei", "微软雅黑"})
            QCOMPARE(QFontInfo(QFont(family)).family(), "Noto Sans CJK SC");
    }
};

MURMEL_TEST_MAIN(ScreenTest)
#include "ScreenTest.moc"
