// The found-word sound never waits, crashes or complains, whatever
// "welldone.wav" holds. Under ctest a hang here ends in the test's time-out,
// which fails it.

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "WaveFixtures.h"
#include "platform/AudioSinkSound.h"
#include "platform/LazySound.h"
#include "platform/RecordingSound.h"

namespace kavrel {
namespace {

class SoundFixtures : public ::testing::Test {
  protected:
    void SetUp() override {
        put("empty.wav", QByteArray());
        put("corrupt.wav",
            "RIFF\x10\0\0\0WAVEfmt \xff\xff\xff\xff garbage " + QByteArray(300, '\x7f'));
        put("noise.wav", QByteArray(4096, '\xA5'));
        put("truncated.wav", wave::validWave().left(40));
        put("valid.wav", wave::validWave());
    }

    void put(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // play() must return at once: it only starts the sound.
    static void playPromptly(Sound& sound, const QString& file) {
        QElapsedTimer clock;
        clock.start();
        sound.play(file);
        EXPECT_LT(clock.elapsed(), 2000) << file.toStdString();
    }

    QTemporaryDir dir;
};

TEST_F(SoundFixtures, MissingEmptyAndCorruptFilesAreSilence) {
    for (const char* name :
         {"missing.wav", "empty.wav", "corrupt.wav", "noise.wav", "truncated.wav", "."}) {
        AudioSinkSound sound;
        playPromptly(sound, path(name));
        EXPECT_FALSE(sound.isPlaying()) << name;
        QTest::qWait(50);
    }
}

TEST_F(SoundFixtures, OneSoundObjectSurvivesEveryKindOfFileInTurn) {
    auto sound = std::make_unique<AudioSinkSound>();
    for (int round = 0; round < 20; ++round) {
        for (const char* name :
             {"corrupt.wav", "valid.wav", "missing.wav", "empty.wav", "valid.wav", "noise.wav"}) {
            playPromptly(*sound, path(name));
            QCoreApplication::processEvents();
        }
    }
    QTest::qWait(200);
    sound.reset();  // destroying it while a sound may still play must not hang
    QCoreApplication::processEvents();
}

TEST_F(SoundFixtures, ValidFileStartsWithoutWaiting) {
    // With an audio device the chime plays and ends on its own; without one
    // (as in CI) it is silence. Either way play() returns at once and the
    // sound is done well after the clip's tenth of a second.
    AudioSinkSound sound;
    playPromptly(sound, path("valid.wav"));
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        EXPECT_TRUE(sound.isPlaying());
    }
    QElapsedTimer clock;
    clock.start();
    while (sound.isPlaying() && clock.elapsed() < 5000) QTest::qWait(20);
    EXPECT_FALSE(sound.isPlaying());
}

// The game's sound loads the real one from its module on the first sound.
TEST_F(SoundFixtures, GameSoundLoadsItsModuleOnTheFirstSound) {
    LazySound sound(QStringLiteral(KAVREL_SOUND_MODULE_DIR));
    EXPECT_FALSE(sound.loaded());
    playPromptly(sound, path("valid.wav"));
    EXPECT_TRUE(sound.loaded());
    for (const char* name : {"corrupt.wav", "missing.wav", "valid.wav"}) {
        playPromptly(sound, path(name));
        QCoreApplication::processEvents();
    }
    QTest::qWait(200);
}

TEST_F(SoundFixtures, GameSoundWithoutItsModuleIsSilence) {
    LazySound sound(dir.path());  // no module there
    playPromptly(sound, path("valid.wav"));
    EXPECT_FALSE(sound.loaded());
    playPromptly(sound, path("valid.wav"));
}

TEST(RecordingSound, RemembersWhatItPlayed) {
    RecordingSound sound;
    sound.play("welldone.wav");
    EXPECT_EQ(sound.played, QStringList{"welldone.wav"});
}

}  // namespace
}  // namespace kavrel
