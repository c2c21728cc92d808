// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "install_layout.h"

namespace lumivorne {
namespace {

// A program folder inside an installed prefix, with an audio folder beside the program, in the
// installed data folder, in both or in neither.
struct Layout {
    const char* name;
    // Create an audio folder inside the program folder before the lookup.
    bool beside;
    // Create the folder at the installed data path before the lookup.
    bool installed;
    // True only for the Installed case: with both folders present the one beside the program wins.
    bool expectInstalled;
};

class AudioFolderTest : public ::testing::TestWithParam<Layout> {};

TEST_P(AudioFolderTest, PrefersTheFolderBesideTheProgramThenTheInstalledOne) {
    const Layout& layout = GetParam();
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir program(prefix.filePath(QStringLiteral("games")));
    ASSERT_TRUE(program.mkpath(QStringLiteral(".")));
    const QString beside = program.filePath(QStringLiteral("audio"));
    // EXPECT_EQ compares strings, not folders, so the joined relative path is put in canonical
    // form to match what the lookup returns.
    const QString installed = QDir::cleanPath(program.filePath(QString::fromUtf8(kInstalledAudioFromProgram)));
    if (layout.beside) {
        ASSERT_TRUE(QDir().mkpath(beside));
    }
    if (layout.installed) {
        ASSERT_TRUE(QDir().mkpath(installed));
    }

    // For Neither no folder exists, yet the folder beside the program is still the expected
    // answer.
    EXPECT_EQ(FindAudioFolder(program.path()), layout.expectInstalled ? installed : beside);
}

// Each case's name becomes its test's name suffix, for example
// AudioFolderTest.PrefersTheFolderBesideTheProgramThenTheInstalledOne/Both.
INSTANTIATE_TEST_SUITE_P(Layouts, AudioFolderTest,
                         ::testing::Values(Layout{"BuildFolder", true, false, false},
                                           Layout{"Installed", false, true, true}, Layout{"Both", true, true, false},
                                           Layout{"Neither", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumivorne
