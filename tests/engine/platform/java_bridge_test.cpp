// The Java-bridge stand-in: calls are recorded with their typed arguments, answers and errors
// are scripted per class and method, the current activity is a static field, and native
// messages queue from any thread until the frame delivers them.
#include "engine/platform/java_bridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/log/debug.h"

using engine::Debug;
using engine::JavaBridge;
using engine::JavaCall;
using engine::JavaCallKind;
using engine::JavaClass;
using engine::JavaException;
using engine::JavaObject;
using engine::JavaValue;
using engine::LogCapture;
using engine::LogType;

namespace {

// The bridge keeps its record, scripted answers and message queue in static state shared by the
// whole process. Resetting on both sides of each test keeps earlier state out and leaves none
// behind for other suites.
class JavaBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override { JavaBridge::Reset(); }
    void TearDown() override { JavaBridge::Reset(); }
};

TEST_F(JavaBridgeTest, CallsAreRecordedWithTypedArguments) {
    JavaClass ads("ads.AdManager");
    // The order of construction fixes the indexes checked below: finding the ads class is call 0,
    // finding the player class is call 1, reading the activity field is call 2, and the static
    // call that follows is call 3.
    const JavaObject activity = JavaClass(JavaBridge::kPlayerClass)
                                    .GetStatic<JavaObject>(JavaBridge::kCurrentActivityField);
    ads.CallStatic("init", activity, std::string("{\"videoIds\":[]}"), "fb", 120, true, 1.5f, 2.5,
                   static_cast<std::int64_t>(3));

    const auto& calls = JavaBridge::calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, JavaCallKind::FindClass);
    EXPECT_EQ(calls[0].className, "ads.AdManager");
    EXPECT_EQ(calls[2].kind, JavaCallKind::GetStatic);
    EXPECT_EQ(calls[2].member, JavaBridge::kCurrentActivityField);
    EXPECT_EQ(calls[1].className, JavaBridge::kPlayerClass);
    const JavaCall& init = calls[3];
    EXPECT_EQ(init.kind, JavaCallKind::Static);
    EXPECT_EQ(init.className, "ads.AdManager");
    EXPECT_EQ(init.member, "init");
    // Values are equal only if their types match too, so this checks that the literal "fb" was
    // stored as a string, that 1.5f stayed a float next to the double 2.5, and that the last 3
    // stayed 64-bit next to the int 120.
    const std::vector<JavaValue> expected = {
        activity,       std::string("{\"videoIds\":[]}"), std::string("fb"), 120, true, 1.5f, 2.5,
        std::int64_t{3}};
    EXPECT_EQ(init.args, expected);
    EXPECT_EQ(JavaBridge::CallsTo("ads.AdManager", "init").size(), 1u);
}

TEST_F(JavaBridgeTest, ResultsAreScriptedPerClassAndMethod) {
    JavaClass ads("ads.AdManager");
    // Unscripted methods answer the type's empty value.
    EXPECT_FALSE(ads.CallStatic<bool>("hasRewardedVideo"));
    EXPECT_EQ(ads.CallStatic<int>("count"), 0);
    EXPECT_EQ(ads.CallStatic<std::string>("name"), "");
    EXPECT_FALSE(ads.CallStatic<JavaObject>("make"));

    const JavaObject made("ads.Banner");
    // Answers are looked up at call time, so scripting them now affects the class handle that was
    // created earlier.
    JavaBridge::SetResult("ads.AdManager", "hasRewardedVideo", true);
    JavaBridge::SetResult("ads.AdManager", "count", 7);
    JavaBridge::SetResult("ads.AdManager", "name", std::string("vantage"));
    JavaBridge::SetResult("ads.AdManager", "make", made);
    EXPECT_TRUE(ads.CallStatic<bool>("hasRewardedVideo"));
    EXPECT_EQ(ads.CallStatic<int>("count"), 7);
    EXPECT_EQ(ads.CallStatic<std::string>("name"), "vantage");
    EXPECT_EQ(ads.CallStatic<JavaObject>("make"), made);
    // The script is keyed by class as well as method, so the same method name on another class
    // still gives the empty value.
    EXPECT_FALSE(JavaClass("other.Class").CallStatic<bool>("hasRewardedVideo"));

    // A handler sees the call; an answer of another type than expected is a Java error.
    JavaBridge::SetHandler("ads.AdManager", "echo", [](const JavaCall& call) {
        // The handler reads the argument as std::string, which works because the literal "hi" was
        // converted when the call was recorded.
        return JavaValue(std::get<std::string>(call.args.at(0)) + "!");
    });
    EXPECT_EQ(ads.CallStatic<std::string>("echo", "hi"), "hi!");
    // The scripted answer is the int 7. Asking for a bool throws instead of converting it to true.
    EXPECT_THROW(ads.CallStatic<bool>("count"), JavaException);
    ads.CallStatic("count");  // A void call ignores any answer.
}

TEST_F(JavaBridgeTest, ScriptedErrorsAndMissingPiecesThrowJavaException) {
    JavaBridge::SetException("util.Vibrator", "startVibrator", "java.lang.SecurityException");
    JavaClass vibrator("util.Vibrator");
    // A try block is used because the message is checked as well as the type. The failure after
    // the call catches the case where nothing is thrown.
    try {
        vibrator.CallStatic("startVibrator", JavaBridge::CurrentActivity(), 10L);
        ADD_FAILURE() << "no exception";
    } catch (const JavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.SecurityException");
    }
    // A call that throws is still recorded, so tests can count failed attempts.
    EXPECT_EQ(JavaBridge::CallsTo("util.Vibrator", "startVibrator").size(), 1u);

    JavaBridge::SetClassMissing("util.Gone");
    // A missing class fails both ways of reaching it, looking it up and constructing an object of
    // it. Passing false below makes it available again.
    EXPECT_THROW(JavaClass("util.Gone"), JavaException);
    EXPECT_THROW(JavaObject("util.Gone"), JavaException);
    JavaBridge::SetClassMissing("util.Gone", false);
    EXPECT_NO_THROW(JavaClass("util.Gone"));

    // Constructors are scripted and recorded under the JVM's own name for them, "<init>".
    JavaBridge::SetException("pay.PayUtil", "<init>", "java.lang.InstantiationException");
    EXPECT_THROW(JavaObject("pay.PayUtil"), JavaException);

    JavaBridge::RemoveStaticField(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivityField);
    EXPECT_THROW(JavaClass(JavaBridge::kPlayerClass)
                     .GetStatic<JavaObject>(JavaBridge::kCurrentActivityField),
                 JavaException);
    // A default-constructed object refers to no Java object, and calling through it throws rather
    // than being ignored.
    EXPECT_THROW(JavaObject().Call("anything"), JavaException);
}

TEST_F(JavaBridgeTest, ObjectsHaveIdentityAndTheirCallsAreRecorded) {
    const JavaObject activity = JavaBridge::CurrentActivity();
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity.className(), JavaBridge::kActivityClass);
    EXPECT_EQ(JavaClass(JavaBridge::kPlayerClass)
                  .GetStatic<JavaObject>(JavaBridge::kCurrentActivityField),
              activity);

    JavaObject pay("pay.PayUtil");
    JavaObject other("pay.PayUtil");
    // Equality compares identity, not class: two objects built the same way are different.
    EXPECT_FALSE(pay == other);
    pay.Call("InternalPay", activity, "gold_pack", "inapp");
    // A static call made through an object is filed under that object's class, with kind Static
    // rather than Instance.
    pay.CallStatic("loginToFacebook", activity);

    const auto constructed = JavaBridge::CallsTo("pay.PayUtil", "<init>");
    ASSERT_EQ(constructed.size(), 2u);
    // Records keep call order, so the first constructor entry belongs to pay, which was built
    // before other.
    EXPECT_EQ(constructed[0].objectId, pay.id());
    const auto paid = JavaBridge::CallsTo("pay.PayUtil", "InternalPay");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].kind, JavaCallKind::Instance);
    EXPECT_EQ(paid[0].objectId, pay.id());
    EXPECT_EQ(paid[0].args,
              (std::vector<JavaValue>{activity, std::string("gold_pack"), std::string("inapp")}));
    EXPECT_EQ(JavaBridge::CallsTo("pay.PayUtil", "loginToFacebook")[0].kind, JavaCallKind::Static);

    // A reset starts a new Java side: a new activity and no record.
    JavaBridge::Reset();
    EXPECT_TRUE(JavaBridge::calls().empty());
    // The handle taken before the reset still exists but must not match the new activity.
    EXPECT_FALSE(JavaBridge::CurrentActivity() == activity);
}

TEST_F(JavaBridgeTest, NativeMessagesWaitForTheFrameAndKeepTheirOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) {
                JavaBridge::SendMessage("Sdk" + std::to_string(t), "onEvent", std::to_string(i));
            }
        });
    }
    // All senders must finish before the queue is counted; only then is the total fixed at 4 * 200
    // = 800.
    for (std::thread& sender : senders) sender.join();
    EXPECT_EQ(JavaBridge::pendingNativeMessages(), static_cast<std::size_t>(kThreads * kPerThread));

    // Holds the next number expected from each sender. Threads interleave freely, so order is only
    // guaranteed, and only checked, within one sender.
    std::vector<int> next(kThreads, 0);
    bool inOrder = true;
    const std::size_t delivered = JavaBridge::DeliverNativeMessages(
        [&](const std::string& object, const std::string& method, const std::string& payload) {
            // The sender's index is the last character of the object name, so "Sdk3" gives 3. This
            // holds only while kThreads is at most 10, as a second digit would be misread.
            const auto t = static_cast<std::size_t>(object.back() - '0');
            inOrder = inOrder && method == "onEvent" && payload == std::to_string(next[t]);
            ++next[t];
            return true;
        });
    EXPECT_EQ(delivered, static_cast<std::size_t>(kThreads * kPerThread));
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(JavaBridge::pendingNativeMessages(), 0u);
}

TEST_F(JavaBridgeTest, UndeliverableMessagesAreLoggedAndLaterOnesWaitAFrame) {
    Debug::SetEchoToStderr(false);
    LogCapture capture;
    JavaBridge::SendMessage("Nobody", "onRewardedVideoClosed", "");
    JavaBridge::SendMessage("SdkObject", "onRewardedVideoCompleted", "x");
    std::vector<std::string> seen;
    const auto dispatcher = [&](const std::string& object, const std::string& method,
                                const std::string& payload) {
        // Returning false reports that no such object exists. The message is then logged as an
        // error, left out of the delivered count and not queued again.
        if (object != "SdkObject") return false;
        seen.push_back(method + ":" + payload);
        // A message sent while delivering belongs to the next frame.
        JavaBridge::SendMessage("SdkObject", "later", "");
        return true;
    };
    // Two messages were waiting but only one found its object, so the count is 1. If delivery also
    // took messages sent meanwhile, this dispatcher would never finish, since each one it accepts
    // sends another.
    EXPECT_EQ(JavaBridge::DeliverNativeMessages(dispatcher), 1u);
    EXPECT_EQ(seen, std::vector<std::string>{"onRewardedVideoCompleted:x"});
    EXPECT_TRUE(capture.Contains("onRewardedVideoClosed", LogType::Error));
    EXPECT_TRUE(capture.Contains("Nobody", LogType::Error));
    // The one left is the message sent from inside the dispatcher; the undeliverable one was
    // dropped.
    EXPECT_EQ(JavaBridge::pendingNativeMessages(), 1u);

    // Without a dispatcher nothing can be delivered; each message is logged.
    capture.Clear();
    // This call drains the "later" message left over from the previous delivery. The capture was
    // cleared first so that only errors from this call are checked.
    EXPECT_EQ(JavaBridge::DeliverNativeMessages(nullptr), 0u);
    EXPECT_TRUE(capture.Contains("later", LogType::Error));
    Debug::SetEchoToStderr(true);
}

}  // namespace
