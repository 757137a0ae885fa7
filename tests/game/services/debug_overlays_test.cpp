// The debug overlays: the log queue of DebugToScreen with the text it shows, and the frame count
// of FrameRate with its real-time deadlines.
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/debug_to_screen.h"
#include "game/services/frame_rate.h"
#include "services_fixture.h"

namespace {

class DebugOverlaysTest : public ServicesTest {
  protected:
    // An interface object with a text under a canvas, as a scene places the overlays.
    static engine::Ref<engine::GameObject> TextObject(const char* name) {
        auto canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto object = engine::GameObject::Create<engine::RectTransform>(name, canvas->transform());
        object->AddComponent<engine::Text>();
        return object;
    }
};

TEST_F(DebugOverlaysTest, TheLogQueueAndTheTextKeepTheLastFifteenLines) {
    engine::Ref<DebugToScreen> overlay;
    engine::Ref<engine::Text> content;
    harness.LoadScene([&] {
        auto object = TextObject("Log");
        overlay = object->AddComponent<DebugToScreen>();
        content = object->GetComponent<engine::Text>();
        overlay->m_Content = content;
    });
    harness.StepWith(0.5);
    for (int i = 1; i <= 20; ++i) {
        engine::Debug::logMessageReceived().Invoke("message " + std::to_string(i),
                                                   "at frame " + std::to_string(i),
                                                   engine::LogType::Warning);
    }
    const auto& contents = DebugToScreen::Contents();
    ASSERT_EQ(contents.size(), 15u);
    EXPECT_EQ(contents.front(), "message 6 ## at frame 6\n");
    EXPECT_EQ(contents.back(), "message 20 ## at frame 20\n");
    std::string expected;
    for (int i = 6; i <= 20; ++i) {
        expected += "message " + std::to_string(i) + " ## at frame " + std::to_string(i) + "\n";
    }
    EXPECT_EQ(content->text(), expected);
    EXPECT_FLOAT_EQ(DebugToScreen::LastUpdateTimer(), 0.5f);

    // Plain log calls reach it too, with the calls that led to them as the stack text.
    engine::Debug::Log("plain");
    const std::string plain = contents.back();
    EXPECT_EQ(plain.rfind("plain ## ", 0), 0u) << plain;
    EXPECT_NE(plain.find("\nmain ("), std::string::npos) << "the stack names its calls: " << plain;
    EXPECT_EQ(plain.back(), '\n');

    // Once destroyed it no longer listens; the shared queue stays.
    engine::Object::Destroy(overlay->gameObject());
    harness.Step();
    engine::Debug::Log("after");
    EXPECT_EQ(contents.back(), plain);
}

TEST_F(DebugOverlaysTest, FrameRateShowsFramesPerSecondAfterTheFirstSecond) {
    engine::Ref<engine::Text> counter;
    harness.LoadScene([&counter] {
        auto object = TextObject("FPS");
        object->AddComponent<FrameRate>();
        counter = object->GetComponent<engine::Text>();
    });
    const double frame = 1.0 / 60.0;
    harness.StepWith(frame, 59);
    EXPECT_FALSE(counter->enabled());
    harness.StepWith(frame, 2);
    ASSERT_TRUE(counter->enabled());
    // The first count also holds the frame that started the counter.
    EXPECT_TRUE(counter->text() == "FPS:60" || counter->text() == "FPS:61") << counter->text();
    harness.StepWith(frame, 60);
    EXPECT_EQ(counter->text(), "FPS:60");
}

TEST_F(DebugOverlaysTest, ALateFrameKeepsTheNextDeadlineOnTheSecond) {
    engine::Ref<engine::Text> counter;
    harness.LoadScene([&counter] {
        auto object = TextObject("FPS");
        object->AddComponent<FrameRate>();
        counter = object->GetComponent<engine::Text>();
    });
    harness.StepWith(0.25);  // Start: the first deadline is 1 s from here.
    harness.StepWith(0.25, 3);
    EXPECT_FALSE(counter->enabled());
    // This frame comes 0.2 s after the deadline and counts the five frames so far.
    harness.StepWith(0.45);
    EXPECT_EQ(counter->text(), "FPS:5");
    // The next deadline is 0.8 s later, not a whole second.
    harness.StepWith(0.79);
    EXPECT_EQ(counter->text(), "FPS:5");
    harness.StepWith(0.02);
    EXPECT_EQ(counter->text(), "FPS:2");
}

}  // namespace
