/*
 * Checks a validator that limits how many characters may follow the decimal point of a typed
 * answer. It works on the text and not on a parsed number, and gives no message when the answer
 * passes. The table covers passing and failing texts, and the second test fixes the message
 * wording and the map form.
 */
#include "quillmere/src/validators/decimal_places_validator.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace quillmere {
namespace {

const QString kLabel = QStringLiteral("*This field");

struct DecimalCase {
    qint64 places;
    // nullopt stands for no answer at all. It passes, as the empty text does.
    std::optional<QString> value;
    bool passes;
};

TEST(DecimalPlacesValidatorTest, CountsTheCharactersAfterTheOnePoint) {
    // With 2 places, 1.234 fails because three characters follow the point, while the blank in
    // front of 1.25 is not counted. 15e3 has no point and so no places, but 1.5e3 has the three
    // characters 5e3 after it. Text that is no number fails whatever its length.
    const DecimalCase cases[] = {
        {2, QStringLiteral("1.25"), true},
        {2, QStringLiteral("1.234"), false},
        {2, QStringLiteral("12"), true},
        {2, QStringLiteral("1."), true},
        {2, QStringLiteral(".5"), true},
        {2, QStringLiteral("-1.25"), true},
        {2, QStringLiteral(" 1.25"), true},
        // Counted as typed: a trailing blank or an exponent after the point is a place.
        {2, QStringLiteral("1.25 "), false},
        {2, QStringLiteral("1.5e3"), false},
        {2, QStringLiteral("15e3"), true},
        {2, QStringLiteral("1.2.3"), false},
        {2, QStringLiteral("abc"), false},
        {2, QStringLiteral("1,25"), false},
        {2, QStringLiteral("NaN"), false},
        {2, QStringLiteral(""), true},
        {2, std::nullopt, true},
        {0, QStringLiteral("12"), true},
        {0, QStringLiteral("12."), true},
        {0, QStringLiteral("12.5"), false},
    };
    for (const DecimalCase& each : cases) {
        const DecimalPlacesValidator validator(each.places);
        const std::optional<QString> message = validator.validate(kLabel, each.value);
        // The placeholder keeps a missing value distinct from an empty one in the failure output.
        const std::string name =
            std::to_string(each.places) + " / " + each.value.value_or("<none>").toStdString();
        if (each.passes) {
            EXPECT_EQ(message, std::nullopt) << name;
        } else {
            // Text that is no number, such as abc, gets the same message as too many places.
            EXPECT_EQ(message, DecimalPlacesValidator::defaultMessage(each.places)) << name;
        }
    }
}

TEST(DecimalPlacesValidatorTest, GivesItsMessageAndMapForm) {
    EXPECT_EQ(DecimalPlacesValidator::defaultMessage(2),
              QStringLiteral("The value can have no more than 2 decimal places"));
    EXPECT_EQ(DecimalPlacesValidator::defaultMessage(1),
              QStringLiteral("The value can have no more than 1 decimal places"));
    // Zero has a sentence of its own; the other limits share one pattern with the number put in.
    EXPECT_EQ(DecimalPlacesValidator::defaultMessage(0),
              QStringLiteral("The value cannot have any decimal places"));

    const DecimalPlacesValidator validator(3);
    // The label does not appear in the message.
    EXPECT_EQ(validator.validate(QStringLiteral("ignored"), QStringLiteral("1.2345")),
              QStringLiteral("The value can have no more than 3 decimal places"));
    const ValueMap expected{{QStringLiteral("type"), QStringLiteral("decimal_places_validator")},
                            {QStringLiteral("decimalPlaces"), 3},
                            {QStringLiteral("message"),
                             QStringLiteral("The value can have no more than 3 decimal places")}};
    EXPECT_EQ(validator.toJson(), expected);
    // Comparing the keys as a list fixes their order as well.
    EXPECT_EQ(validator.toJson().keys(),
              QStringList({QStringLiteral("type"), QStringLiteral("decimalPlaces"),
                           QStringLiteral("message")}));
}

}  // namespace
}  // namespace quillmere
