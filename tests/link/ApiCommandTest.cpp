// The grammar of the device text commands.
#include "link/ApiCommand.h"

#include <gtest/gtest.h>

using devlink::ApiRequest;
using devlink::ApiResult;
using devlink::ParseApiCommand;

namespace {

// ParseApiCommand() changes the line it is given, so the constant text is copied into a local
// array first, and the changed copy is dropped on return.
ApiResult parse(const char* text, ApiRequest& r)
{
    QByteArray line(text);
    return ParseApiCommand(line, r);
}

TEST(ApiCommand, ResultsOfWellAndBadlyFormedLines)
{
    // Names must match as a whole, so TIMERS and TIMES are unknown. An index too large to hold
    // counts as a missing number, and a comma demands a second value. Quoted text may have 32
    // characters; with 33 the closing mark is not where it is due, hence the result for a missing
    // quotation mark.
    const std::pair<const char*, ApiResult> cases[] = {
        {"get timer[2] time", ApiResult::NoError},
        {"  SET SENSOR[1] DESVALUE 25.5  ", ApiResult::NoError},
        {"GE", ApiResult::Syntax},
        {"PUT TIMER TIME", ApiResult::UnknownCommand},
        {"GETTIMER TIME", ApiResult::MissingWhitespace},
        {"GET TIMER[2 TIME", ApiResult::MissingBracket},
        {"GET TIMER[] TIME", ApiResult::MissingNumber},
        {"GET TIMER[9999220000000] TIME", ApiResult::MissingNumber},
        {"GET TIMERS TIME", ApiResult::UnknownResource},
        {"GET TIMER TIMES", ApiResult::UnknownFeature},
        {"GET TIMER TIME 5", ApiResult::Syntax},
        {"SET SENSOR[1] DESVALUE =25.5", ApiResult::MissingNumber},
        {"SET SENSOR DESVALUE 1.2.3", ApiResult::Syntax},
        {"SET SENSOR DESVALUE 7.5,", ApiResult::MissingNumber},
        {"SET TIMER DESCRIPTION \"offen", ApiResult::MissingQuotationMark},
        {"SET TIMER DESCRIPTION \"123456789012345678901234567890123\"", ApiResult::MissingQuotationMark},
        {"SET TIMER DESCRIPTION \"12345678901234567890123456789012\"", ApiResult::NoError},
    };
    for (const auto& [text, expected] : cases) {
        ApiRequest r;
        EXPECT_EQ(parse(text, r), expected) << text;
    }
}

TEST(ApiCommand, FieldsOfAParsedCommand)
{
    ApiRequest r;
    ASSERT_EQ(parse("get timer[2] time", r), ApiResult::NoError);
    EXPECT_EQ(r.command, 0);
    EXPECT_EQ(r.resource, 1);
    EXPECT_EQ(r.resourceIndex, 2);
    EXPECT_EQ(r.feature, 1);
    // -1 says that no index was given, which keeps 0 free as a real index.
    EXPECT_EQ(r.featureIndex, -1);

    ASSERT_EQ(parse("set sensor desvalue 7.5, 3", r), ApiResult::NoError);
    EXPECT_EQ(r.command, 1);
    EXPECT_FLOAT_EQ(r.value1, 7.5F);
    EXPECT_FLOAT_EQ(r.value2, 3.0F);
    EXPECT_EQ(r.stringFlag, 0);

    // The line is kept here because the parser's change to it is checked too: capitals outside the
    // quotes, the quoted text as typed.
    QByteArray line("set timer[0] description \"Futter Am Abend\"");
    ASSERT_EQ(ParseApiCommand(line, r), ApiResult::NoError);
    EXPECT_EQ(r.text(), QByteArray("Futter Am Abend"));
    EXPECT_EQ(r.stringFlag, 1);
    EXPECT_EQ(line, QByteArray("SET TIMER[0] DESCRIPTION \"Futter Am Abend\""));
}

TEST(ApiCommand, NumbersAndNames)
{
    // A second point ends the number, so "-12.5" counts 5 characters. A minus belongs only at the
    // front, so "1-2" ends after 1.
    EXPECT_EQ(devlink::ApiNumberLength("-12.5.3", 7), 5);
    EXPECT_EQ(devlink::ApiNumberLength("1-2", 3), 1);
    EXPECT_FLOAT_EQ(devlink::ParseApiNumber("-12.25", 6), -12.25F);
    // The result is the position of the first character that is no whitespace, here the X at 4.
    EXPECT_EQ(devlink::SkipApiWhitespace(" \t\r\nX", 5), 4);
    EXPECT_EQ(devlink::ApiResultName(-104), QStringLiteral("QORAPI_PROCESSERROR_DATANOTFOUND"));
    // A code without a name gives dashes, and so does a negative resource number.
    EXPECT_EQ(devlink::ApiResultName(-50), QStringLiteral("---"));
    EXPECT_EQ(devlink::ApiFeatureName(21), QStringLiteral("DATARECORD"));
    EXPECT_EQ(devlink::ApiResourceName(-1), QStringLiteral("---"));
}

} // namespace
