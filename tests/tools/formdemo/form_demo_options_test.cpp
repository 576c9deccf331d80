/*
 * Checks that FormDemoOptions::parse turns the command line into options, or into an error text
 * when an argument is missing, unknown or has a bad value.
 */
#include "form_demo_options.h"

#include <gtest/gtest.h>

namespace quillmere::formdemo {
namespace {

TEST(FormDemoOptionsTest, ADefinitionAloneOpensInDevelopmentModeOnALandscapeTablet) {
    const auto options = FormDemoOptions::parse({"form.json"});
    ASSERT_TRUE(options) << options.error().toStdString();
    EXPECT_EQ(options->definitionPath, "form.json");
    EXPECT_EQ(options->appMode, AppMode::dev);
    EXPECT_EQ(options->device, FormDemoDevice::tabletLandscape);
    // These paths are optional, and an absent one tests as false.
    EXPECT_FALSE(options->answersPath);
    EXPECT_FALSE(options->screenshotPath);
}

// The definition stands between the options, so its place doesn't matter. --ignore-bad-answers
// takes no value: the argument after it is read as the next option.
TEST(FormDemoOptionsTest, ReadsEveryOption) {
    const auto options = FormDemoOptions::parse(
        {"--mode", "prod", "form.json", "--answers", "a.json", "--ignore-bad-answers", "--device",
         "phone", "--screenshot", "shot.png", "--save-to", "out.json"});
    ASSERT_TRUE(options) << options.error().toStdString();
    EXPECT_EQ(options->appMode, AppMode::prod);
    EXPECT_EQ(options->answersPath, "a.json");
    EXPECT_TRUE(options->ignoreBadAnswers);
    EXPECT_EQ(options->device, FormDemoDevice::phone);
    EXPECT_EQ(options->screenshotPath, "shot.png");
    EXPECT_EQ(options->saveAnswersPath, "out.json");
}

TEST(FormDemoOptionsTest, RefusesArgumentsItDoesNotTake) {
    // The first row is an empty command line. In the fourth the option comes last with nothing
    // after it, and in the fifth a second plain argument is refused because only one definition is
    // taken.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "No definition file given"},
        {{"form.json", "--mode", "staging"}, "Unknown app mode: staging"},
        {{"form.json", "--device", "watch"}, "Unknown device: watch"},
        {{"form.json", "--answers"}, "--answers needs a value"},
        {{"form.json", "other.json"}, "Unknown argument: other.json"},
        {{"form.json", "--verbose"}, "Unknown argument: --verbose"},
    };
    for (const auto& row : cases) {
        const auto options = FormDemoOptions::parse(row.arguments);
        ASSERT_FALSE(options) << row.message;
        // The whole message is compared, so changing its wording in the parser means changing it
        // here.
        EXPECT_EQ(options.error(), row.message);
    }
}

}  // namespace
}  // namespace quillmere::formdemo
