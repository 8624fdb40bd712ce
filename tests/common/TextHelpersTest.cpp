/*
 * Compares the text helpers with literal results: pinyin, GBK conversion, digests, sizes, times
 * and line wrapping. The table-driven time tests pass their own "now", so they do not depend on
 * the clock, and the tests that do read the clock use dates in 2001. Expected line breaks are laid
 * out in widths measured from the font in use. The pinyin tests work at two levels, whole texts
 * through toPinyin and single codes through syllableOf.
 */
#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "common/PinyinTables.h"
#include "common/TimeText.h"
#include "support/TestMain.h"

#include <QUuid>
#include <QWidget>

namespace {

QDateTime at(const QString& text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd hh:mm");
}

} // namespace

class TextHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs pinyin once for each row here. The column names must match those in QFETCH and
    // QTEST.
    void pinyin_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("initials");
        QTest::newRow("name") << "张三"
                              << "zhangsan"
                              << "zs";
        QTest::newRow("ASCII") << "Tom李-1"
                               << "tomli-1"
                               << "toml-1";
        // The two levels of GB2312 write the vowel differently: level 1 as a plain u, level 2 with
        // its dots.
        QTest::newRow("ü in level 1") << "驴女"
                                      << "lunu"
                                      << "ln";
        QTest::newRow("ü in level 2") << "闾钕"
                                      << "lünǖ"
                                      << "ln";
        QTest::newRow("one letter") << "嗯呒"
                                    << "nm"
                                    << "nm";
        // Characters with several readings get the one their place in the code table implies,
        // whatever the word.
        QTest::newRow("read as GB2312 sorts them") << "曾长谁佛"
                                                   << "zengchangshuifo"
                                                   << "zcsf";
        QTest::newRow("symbol") << "二，而"
                                << "er?er"
                                << "e?e";
        // Characters found only in GBK vanish without a trace, whereas the symbol above leaves a
        // question mark.
        QTest::newRow("GBK only") << "朱镕基喆丂伟"
                                  << "zhujiwei"
                                  << "zjw";
        // The first and the last of GBK's user-defined characters, in rows 10 and 94.
        QTest::newRow("user-defined") << "张\uE000\uE4C5三"
                                      << "zhang??san"
                                      << "z??s";
        QTest::newRow("not even GBK") << "张😀한三"
                                      << "zhangsan"
                                      << "zs";
    }

    void pinyin()
    {
        QFETCH(QString, text);
        QTEST(CChCharacterToPP::instance()->toPinyin(text, true), "full");
        QTEST(CChCharacterToPP::toPinyin(text, false), "initials");
    }

    void syllablesFollowTheCodeTable()
    {
        // A code is the GB2312 row times 100 plus the column, so 1601 is row 16, column 1. Pairs
        // such as 1603 and 1615 test both ends of one syllable's run.
        const std::pair<int, const char*> rows[] = {
            {312, "?"},   {1600, "?"},   {1601, "A"},  {1602, "A"},   {1603, "AI"},  {1615, "AI"},  {1616, "AN"},
            {1624, "AN"}, {1625, "ANG"}, {1628, "AO"}, {1637, "BA"},  {1654, "BA"},  {3410, "LOU"}, {3411, "LU"},
            {3444, "LU"}, {3711, "NU"},  {3714, "NU"}, {4093, "SAN"}, {4102, "SAN"}, {5582, "ZUO"}, {5589, "ZUO"},
            {5590, "?"},  {5601, "CHU"}, {5602, "?"},  {5603, "WU"},  {5604, "GAI"}, {5612, "E"},   {5695, "?"},
            {5706, "ER"}, {6744, "Lü"},  {7704, "Nǖ"}, {8794, "ZHA"}, {8795, "?"}};
        for (const auto& [code, syllable] : rows)
            QCOMPARE(CChCharacterToPP::syllableOf(code).c_str(), syllable);

        // Level 1 is sorted by pinyin, so its syllables may never step backwards.
        std::string previous = "A";
        for (int code = 1601; code <= 5589; ++code) {
            // A row has columns 1 to 94, so codes such as 1695 to 1700 name no character.
            if (code % 100 < 1 || code % 100 > 94)
                continue;
            const std::string syllable = CChCharacterToPP::syllableOf(code);
            QVERIFY2(syllable >= previous, qPrintable(QString::number(code))); // "?" sorts before "A".
            previous = syllable;
        }
    }

    void everyChineseCharacterHasAnInitial()
    {
        QCOMPARE(CommonFun::pinyinInitialsOf("一丁七中国人大\u9FA5\u9FA6 Ab1,é"), "YDQZGRDYAB1");
        // One letter for each character from U+4E00 to U+9FA5: 0x9FA5 - 0x4E00 + 1 = 20902. Hence
        // U+9FA6 is dropped above.
        QCOMPARE(pinyinInitials.size(), 20902u);
        QCOMPARE(pinyinInitials.find_first_not_of("ABCDEFGHJKLMNOPQRSTWXYZ"), std::string_view::npos);
    }

    void gbkConversionStopsAtWhatItCannotConvert()
    {
        QCOMPARE(CommonFun::wideToLocal8Bit(L"a?中丂😀b"), std::string("a?\xD6\xD0\x81\x40"));
        // 0x81 opens a two-byte character, but a space cannot close it, so the conversion ends
        // there and the z is lost as well.
        QCOMPARE(CommonFun::local8BitToWide("a\xD6\xD0\x81\x40\x81 z"), std::wstring(L"a中丂"));
        QCOMPARE(CommonFun::local8BitToWide("a\xD6"), std::wstring(L"a"));
    }

    void digestsAndIdentifiers()
    {
        QCOMPARE(CommonFun::md5Hex("中文"), "A7BAC2239FCDCB3A067903D8077C4A07");
        QCOMPARE(CommonFun::sha1Hex("中文"), "7BE2D2D20C106EEE0836C9BC2B939890A78E8FB3");

        // Both functions draw on one counter, so these numbers hold only while nothing else in the
        // process has used it.
        QCOMPARE(CommonFun::nextRequestId(), "impc0");
        QCOMPARE(CommonFun::nextSequenceText(), "1");
        QCOMPARE(CommonFun::nextRequestId(), "impc2");

        const QString uuid = CommonFun::newUuidText();
        // 16 bytes make 24 characters of Base64, 22 without the two padding signs.
        QCOMPARE(uuid.size(), 22);
        QCOMPARE(QUuid::fromRfc4122(QByteArray::fromBase64(uuid.toLatin1(), QByteArray::Base64UrlEncoding)).version(),
                 QUuid::Random);
    }

    void escapingAndScrambling()
    {
        QString text = "a b&c=1%+/?#中:";
        // The percent sign of the text is escaped once. Escaping it after the others would turn
        // %20 into %2520.
        QCOMPARE(CommonFun::escapeUrlChars(text), "a%20b%26c%3D1%25%2B%2F%3F%23中:");
        QVERIFY(text.startsWith("a%20b"));

        // These are the ends of the digit and letter ranges and characters next to them, where a
        // slip at a range's edge would show. Each must change, while the text appended below
        // stays.
        const QString plain = "09:@AZ[`az{~";
        const QString scrambled = CommonFun::scrambleText(plain + " !中");
        QVERIFY(scrambled.endsWith(" !中"));
        QVERIFY(std::equal(plain.begin(), plain.end(), scrambled.begin(), std::not_equal_to()));
    }

    void sizesAndSpeeds()
    {
        // The unit changes at 999, not 1024: 998KB stays, 999KB becomes 1MB. Even 2048GB gets no
        // larger unit. The LL suffix keeps the larger shifts out of int, which 3 << 30 would
        // overflow.
        const std::pair<qint64, const char*> sizes[] = {
            {1023, "1023B"},         {1536, "1.5KB"},    {1021952, "998KB"}, {999 << 10, "1MB"},
            {1234567, "1.18MB"},     {999 << 20, "1GB"}, {3LL << 30, "3GB"}, {(1000LL << 30) - 1, "1000GB"},
            {2048LL << 30, "2048GB"}};
        for (const auto& [bytes, text] : sizes)
            QCOMPARE(CommonFun::sizeText(bytes), text);

        QCOMPARE(CommonFun::averageSpeedText(3072, 2), "1.5KB/s");
        QCOMPARE(CommonFun::averageSpeedText(3072, 0), "");
        // A start of 0, or no time elapsed, gives 0B/S. From 1000 to 3000 ms is two seconds, so
        // 3072 bytes make 1.5KB/S. 100MB in one second is shown as just 15.0MB/S, so the display
        // is capped.
        QCOMPARE(CommonFun::speedText(0, 1000, 500), "0B/S");
        QCOMPARE(CommonFun::speedText(1000, 1000, 500), "0B/S");
        QCOMPARE(CommonFun::speedText(1000, 2000, 500), "500B/S");
        QCOMPARE(CommonFun::speedText(1000, 3000, 3072), "1.5KB/S");
        QCOMPARE(CommonFun::speedText(1000, 2000, 100 << 20), "15.0MB/S");
        QCOMPARE(CommonFun::padToFourDigits(-5) + CommonFun::padToFourDigits(12345), "00-512345");
    }

    void relativeTime_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("text");
        QTest::newRow("this minute") << "2024-06-10 10:05"
                                     << "2024-06-10 10:05"
                                     << "1分钟前";
        QTest::newRow("across the hour") << "2024-06-10 09:50"
                                         << "2024-06-10 10:05"
                                         << "15分钟前";
        QTest::newRow("a full hour") << "2024-06-10 09:20"
                                     << "2024-06-10 10:20"
                                     << "1小时前";
        // 13 - 10 = 3: the clock hours are subtracted, though just over two hours have passed.
        QTest::newRow("hours by the clock") << "2024-06-10 10:59"
                                            << "2024-06-10 13:00"
                                            << "3小时前";
        // Twenty minutes across midnight already count in hours, 23 to 0 being one, and not as
        // yesterday.
        QTest::newRow("across midnight") << "2024-06-09 23:50"
                                         << "2024-06-10 00:10"
                                         << "1小时前";
        QTest::newRow("across new year") << "2023-12-31 09:00"
                                         << "2024-01-01 09:00"
                                         << "yesterday";
        QTest::newRow("two days") << "2024-06-08 23:00"
                                  << "2024-06-10 01:00"
                                  << "thedaybeforeyesterday";
        QTest::newRow("364 days") << "2022-06-11 10:00"
                                  << "2023-06-10 10:00"
                                  << "364天前";
        QTest::newRow("365 days") << "2022-06-10 10:00"
                                  << "2023-06-10 10:00"
                                  << "1年前";
        // From 365 days on the calendar years are subtracted, 2024 - 2022 = 2, although only 366
        // days have passed.
        QTest::newRow("calendar years") << "2022-12-31 10:00"
                                        << "2024-01-01 10:00"
                                        << "2年前";
        QTest::newRow("later today") << "2024-06-10 12:30"
                                     << "2024-06-10 10:05"
                                     << "1分钟前";
        QTest::newRow("next year") << "2025-01-01 00:01"
                                   << "2024-12-31 23:59"
                                   << "1分钟前";
    }

    void relativeTime()
    {
        QFETCH(QString, time);
        QFETCH(QString, now);
        QTEST(TimeText::relative(at(time), at(now)), "text");
    }

    void olderTimesShowMoreOfTheirDate()
    {
        const auto texts = [now = at("2024-06-10 10:05")](const QDateTime& time) {
            return TimeText::chat(time, now) + '|' + TimeText::shortDate(time, now) + '|'
                   + TimeText::dateAndTime(time, now);
        };
        // For a time on a later day, chat adds the date while the other two show the time alone.
        QCOMPARE(texts(at("2024-06-11 08:00")), "06-11 08:00|08:00|08:00");
        QCOMPARE(texts(at("2024-06-10 18:00")), "18:00|18:00|18:00");
        QCOMPARE(texts(at("2024-06-09 08:00")), "yesterday08:00|yesterday|yesterday 08:00");
        QCOMPARE(texts(at("2024-06-07 08:00")), "06-07 08:00|06-07|06-07 08:00");
        QCOMPARE(texts(at("2023-06-10 08:00")), "2023-06-10 08:00|2023-06-10|2023-06-10 08:00");
    }

    void timeStampsAndDurations()
    {
        // The stamp is built from local time, so the expected text holds in any time zone.
        const QString stamp = QString::number(at("2001-02-03 04:05").toMSecsSinceEpoch());
        QCOMPARE(CommonFun::chatTimeText(stamp), "2001-02-03 04:05");
        QVERIFY(CommonFun::relativeTimeText(stamp).endsWith("年前"));
        QCOMPARE(CommonFun::shortDateText("2001-02-03 04:05:06"), "2001-02-03");
        QCOMPARE(CommonFun::dateTimeText("2001-02-03 04:05:06.789"), "2001-02-03 04:05");
        QCOMPARE(CommonFun::shortDateText("soon") + CommonFun::dateTimeText("soon"), "");

        QCOMPARE(CommonFun::durationText(3725), "1小时2分5秒");
        QCOMPARE(CommonFun::durationText(7200) + CommonFun::durationText(0), "2小时");
        QCOMPARE(CommonFun::clockText(3725), "01:02:05");
        QCOMPARE(CommonFun::clockText(360000), "100:00:00");
    }

    void textIsCutByDisplayWidth()
    {
        QCOMPARE(CommonFun::displayWidth("中a\u3001\u9FA5\u9FA6"), 7);
        QCOMPARE(CommonFun::cutToDisplayWidth("中中中", 5), "中中");
        // The emoji is a surrogate pair. It does not fit beside the a, and half of it must not be
        // left over.
        QCOMPARE(CommonFun::cutToDisplayWidth("a😀b", 2), "a");
        QCOMPARE(CommonFun::charCountForWidth("中中", 10), 2);
        QCOMPARE(CommonFun::charCountForWidth("中中", 0), 0);
        QCOMPARE(CommonFun::shortNameText("一二三四"), "一二三四");
        QCOMPARE(CommonFun::shortNameText("abcdefg😀"), "abcdefg...");
    }

    void toolTipsAreWrappedAndEscaped()
    {
        QCOMPARE(CommonFun::wrapEscapedText("a<b&", 4), "a&lt;b&amp;");
        // The width counts characters and not columns: abc中 fills a line of 4, although 中 is two
        // columns wide.
        QCOMPARE(CommonFun::wrapEscapedText("abc中abcde", 4), "abc中\nabcd\ne");
        QCOMPARE(CommonFun::wrapEscapedText("abc😀d", 4), "abc😀\nd");
        QCOMPARE(CommonFun::wrapEscapedText("abc", 0), "abc");
    }

    void textIsWrappedToPixels()
    {
        // The width is that of three Chinese characters in the font in use, so the expected breaks
        // do not hang on a certain font size.
        const QFontMetrics metrics = QWidget().fontMetrics();
        const int width = 3 * metrics.horizontalAdvance("中");
        QCOMPARE(CommonFun::wrapText(width, "一二三四\n五六七八", metrics, 0), "一二三\n四\n五六七\n八");
        QCOMPARE(CommonFun::wrapText(width, "一二三四五六七", metrics, 2), "一二三\n四五...");
        QCOMPARE(CommonFun::wrapText(width, "一二三四五六", metrics, 2), "一二三\n四五六");
        // A width too small for one character leaves the text untouched, even beyond the line
        // limit.
        QCOMPARE(CommonFun::wrapText(1, "一二\n三", metrics, 1), "一二\n三");
        QCOMPARE(CommonFun::wrapText(width, "\n一", metrics, 1), "...");
        QCOMPARE(CommonFun::wrapText(width, "一😀\n二", metrics, 1), "一...");
        QCOMPARE(CommonFun::wrapText(2 * metrics.horizontalAdvance("😀"), "😀😀😀", metrics, 0), "😀😀\n😀");
    }

    void aWidgetTakesTheHeightOfItsText()
    {
        QWidget widget;
        const int line = widget.fontMetrics().height();
        widget.setFixedWidth(3 * widget.fontMetrics().horizontalAdvance("中"));
        QString out;
        const auto fit = [&](const QString& text, int maxLines) {
            const bool wrapped = CommonFun::fitTextToWidget(text, &widget, &out, maxLines);
            return std::pair(wrapped, widget.maximumHeight());
        };

        QCOMPARE(fit("一二\n三", 0), std::pair(false, line + 2));
        QCOMPARE(out, "一二三");
        // The widget is three characters wide, yet the wrapped lines hold two, so some of the
        // width is kept free. Five characters therefore take three lines.
        QCOMPARE(fit("一\n二三四五", 0), std::pair(true, 3 * line + 2));
        QCOMPARE(out, "一二\n三四\n五");
        QCOMPARE(fit("一二三四五", 2), std::pair(true, 2 * line + 2));
        QCOMPARE(out, "一二\n三...");
        QCOMPARE(fit("<p style='margin: 4px'>a</p><p>b</p>", 0), std::pair(true, 2 * line + 4));
        QVERIFY(out.startsWith("<p"));

        // Unlike wrapText, this puts one whole character on each line when the width is too small,
        // emoji included.
        widget.setFixedWidth(1);
        fit("一😀二", 0);
        QCOMPARE(out, "一\n😀\n二");
    }

    void listMembershipIsExact()
    {
        // Entries and the wanted text are compared without their outer spaces, so "b " matches "
        // b". A blank text does not match, not even an empty entry.
        QVERIFY(CommonFun::listContains(" a,b ", ",", " b"));
        QVERIFY(!CommonFun::listContains("ab,c", ",", "b"));
        QVERIFY(!CommonFun::listContains("a,,b", ",", " "));
    }
};

MURMEL_TEST_MAIN(TextHelpersTest)
#include "TextHelpersTest.moc"
