#pragma once
// Sine, cosine and atan2 built from plain arithmetic, for everything that moves the match. The C
// library's versions differ by an ulp here and there between the desktop and the browser, and a
// match is chaotic: one such ulp makes the same seed play a different match. These use only
// +, -, *, / and the exactly rounded floor, in double precision, so every build gives the same
// float bit for bit, within an ulp of the true value.
#include <cmath>
#include <limits>

namespace Engine {

namespace TrigDetail {

// pi / 2 split in three: the first two parts have 28 bits each, so k * part is exact for every
// k below 2^25, which covers every angle accepted below.
constexpr double kHalfPi1 = 1.570796325802803e+00;
constexpr double kHalfPi2 = 9.920935808982456e-10;
constexpr double kHalfPi3 = -1.2177051777973966e-18;
constexpr double kTwoOverPi = 0.63661977236758134;

// Taylor series on |r| <= pi/4: the first dropped terms are below 1e-11 of the result. A zero
// keeps its sign, which the sum would drop.
inline double SinKernel(double r) {
    if (r == 0.0) return r;
    const double r2 = r * r;
    return r + r * r2 *
                   (-1.0 / 6.0 +
                    r2 * (1.0 / 120.0 +
                          r2 * (-1.0 / 5040.0 + r2 * (1.0 / 362880.0 + r2 * (-1.0 / 39916800.0)))));
}
inline double CosKernel(double r) {
    const double r2 = r * r;
    return 1.0 + r2 * (-0.5 + r2 * (1.0 / 24.0 +
                                    r2 * (-1.0 / 720.0 +
                                          r2 * (1.0 / 40320.0 + r2 * (-1.0 / 3628800.0 +
                                                                      r2 * (1.0 / 479001600.0))))));
}

// Angles beyond this many radians (about 2.6 million turns) only come from a bug; they are first
// brought into one turn by fmod, which is exact, against a double 2 pi, which is not, so they
// come out the same everywhere but not accurate.
constexpr double kLargestAngle = 1.6e7;
constexpr double kTwoPi = 6.283185307179586;

// x = quadrant * pi/2 + r with |r| <= pi/4 (a hair more where rounding lands on the edge).
// NaN and infinities give NaN.
inline double Reduce(float x, long long& quadrant) {
    double d = x;
    if (!(std::fabs(d) <= kLargestAngle)) {
        if (!std::isfinite(d)) {
            quadrant = 0;
            return std::numeric_limits<double>::quiet_NaN();
        }
        d = std::fmod(d, kTwoPi);
    }
    const double k = std::floor(d * kTwoOverPi + 0.5);
    quadrant = static_cast<long long>(k);
    if (k == 0.0) return d;  // already in range, and a -0 stays -0
    return ((d - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
}

}  // namespace TrigDetail

// Both at once, as a rotation needs them.
inline void SinCos(float x, float& s, float& c) {
    using namespace TrigDetail;
    long long q = 0;
    const double r = Reduce(x, q);
    const double sr = SinKernel(r), cr = CosKernel(r);
    switch (q & 3) {
        case 0:
            s = static_cast<float>(sr), c = static_cast<float>(cr);
            break;
        case 1:
            s = static_cast<float>(cr), c = static_cast<float>(-sr);
            break;
        case 2:
            s = static_cast<float>(-sr), c = static_cast<float>(-cr);
            break;
        default:
            s = static_cast<float>(-cr), c = static_cast<float>(sr);
            break;
    }
}

inline float Sin(float x) {
    using namespace TrigDetail;
    long long q = 0;
    const double r = Reduce(x, q);
    switch (q & 3) {
        case 0:
            return static_cast<float>(SinKernel(r));
        case 1:
            return static_cast<float>(CosKernel(r));
        case 2:
            return static_cast<float>(-SinKernel(r));
        default:
            return static_cast<float>(-CosKernel(r));
    }
}

inline float Cos(float x) {
    using namespace TrigDetail;
    long long q = 0;
    const double r = Reduce(x, q);
    switch (q & 3) {
        case 0:
            return static_cast<float>(CosKernel(r));
        case 1:
            return static_cast<float>(-SinKernel(r));
        case 2:
            return static_cast<float>(-CosKernel(r));
        default:
            return static_cast<float>(SinKernel(r));
    }
}

// The angle of (x, y) in radians, in [-pi, pi], with the C library's signs for zeros and
// infinities.
inline float Atan2(float y, float x) {
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kSqrt3 = 1.7320508075688772;
    constexpr double kTanPiOver12 = 0.26794919243112270;  // 2 - sqrt(3)
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double ax = std::fabs(static_cast<double>(x)), ay = std::fabs(static_cast<double>(y));
    double a;  // the angle of (ax, ay), in [0, pi/2]
    if (ay == 0.0 && ax == 0.0) {
        a = 0.0;
    } else if (std::isinf(ax) && std::isinf(ay)) {
        a = kPi / 4.0;
    } else {
        const bool steep = ay > ax;
        double t = steep ? ax / ay : ay / ax;  // in [0, 1]
        double base = 0.0;
        if (t > kTanPiOver12) {  // atan(t) = pi/6 + atan(u), with |u| <= tan(pi/12)
            t = (t * kSqrt3 - 1.0) / (t + kSqrt3);
            base = kPi / 6.0;
        }
        // Taylor series on |t| <= 0.268: the first dropped term is below 1e-11 of the result.
        const double t2 = t * t;
        const double series =
            t + t * t2 *
                    (-1.0 / 3.0 +
                     t2 * (1.0 / 5.0 +
                           t2 * (-1.0 / 7.0 +
                                 t2 * (1.0 / 9.0 +
                                       t2 * (-1.0 / 11.0 +
                                             t2 * (1.0 / 13.0 +
                                                   t2 * (-1.0 / 15.0 + t2 * (1.0 / 17.0))))))));
        a = base + series;
        if (steep) a = kPi / 2.0 - a;
    }
    if (std::signbit(x)) a = kPi - a;
    return static_cast<float>(std::signbit(y) ? -a : a);
}

}  // namespace Engine
