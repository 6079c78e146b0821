#pragma once
// How much the game draws: High (everything), Low (fewer particles and glows, plainer food,
// a still floor) or Auto, which starts on High and drops to Low when frames run long for a
// few seconds. The saved choice is the preference "RenderQuality" (0, 1, 2; High when unset);
// `low` is what the frame draws now, which every look that has a cheaper form reads.
namespace Coilrush {

enum class QualitySetting : int { High = 0, Low = 1, Auto = 2 };

struct RenderQuality {
    static inline QualitySetting setting = QualitySetting::High;
    static inline bool low = false;

    // A saved value that names no setting is High, today's look.
    static QualitySetting FromSaved(int value) {
        return value == 1   ? QualitySetting::Low
               : value == 2 ? QualitySetting::Auto
                            : QualitySetting::High;
    }
    static const char* Name(QualitySetting s) {
        return s == QualitySetting::Low ? "Low" : s == QualitySetting::Auto ? "Auto" : "High";
    }
    // The setting after this one, for a button that steps through them.
    static QualitySetting Next(QualitySetting s) {
        return s == QualitySetting::High  ? QualitySetting::Low
               : s == QualitySetting::Low ? QualitySetting::Auto
                                          : QualitySetting::High;
    }
};

// Auto's judgement of the frames: a frame longer than kLongFrame adds its time, a quick one
// takes its time off again; once kSlowSeconds have gathered, the frames run long.
class FrameBudget {
  public:
    static constexpr float kLongFrame = 1.0f / 45.0f;  // seconds
    static constexpr float kSlowSeconds = 3.0f;

    // Counts one frame of realSeconds; true from the moment the frames have run long.
    bool Add(float realSeconds) {
        if (!(realSeconds > 0.0f)) return RunsLong();
        slow_ += realSeconds > kLongFrame ? realSeconds : -realSeconds;
        if (slow_ < 0.0f) slow_ = 0.0f;
        if (slow_ >= kSlowSeconds) long_ = true;
        return long_;
    }
    bool RunsLong() const { return long_; }

  private:
    float slow_ = 0.0f;
    bool long_ = false;
};

}  // namespace Coilrush
