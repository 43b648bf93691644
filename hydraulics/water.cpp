#include "hydraulics/water.h"

#include "hydraulics/portable_math.h"

#include <array>
#include <cmath>

namespace {

// IAPWS R7-97(2012), Revised Release on the IAPWS Industrial Formulation 1997
// for the Thermodynamic Properties of Water and Steam: section 5, region 1.
constexpr double kGasConstant = 0.461526;   // kJ/(kg K), equation (1)
constexpr double kRegion1Pressure = 16.53;  // p* in MPa
constexpr double kRegion1Temperature = 1386; // T* in K

struct Region1Term {
    int i;
    int j;
    double n;
};

// Table 2 of R7-97(2012): the exponents and coefficients of equation (7).
constexpr std::array<Region1Term, 34> kRegion1 = {{
    {0, -2, 0.14632971213167},     {0, -1, -0.84548187169114},    {0, 0, -0.37563603672040e1},
    {0, 1, 0.33855169168385e1},    {0, 2, -0.95791963387872},     {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},  {0, 5, 0.81214629983568e-3},   {1, -9, 0.28319080123804e-3},
    {1, -7, -0.60706301565874e-3}, {1, -1, -0.18990068218419e-1}, {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},  {1, 3, -0.52838357969930e-4},  {2, -3, -0.47184321073267e-3},
    {2, 0, -0.30001780793026e-3},  {2, 1, 0.47661393906987e-4},   {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15}, {3, -4, -0.31679644845054e-4}, {3, 0, -0.28270797985312e-5},
    {3, 6, -0.85205128120103e-9},  {4, -5, -0.22425281908000e-5}, {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12}, {5, -8, -0.40516996860117e-6}, {8, -11, -0.12734301741641e-8},
    {8, -6, -0.17424871230634e-9}, {21, -29, -0.68762131295531e-18}, {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22}, {30, -39, -0.11947622640071e-22}, {31, -40, 0.18228094581404e-23},
    {32, -41, -0.93537087292458e-25},
}};

// IAPWS R12-08, Release on the IAPWS Formulation 2008 for the Viscosity of
// Ordinary Water Substance: reference constants (section 2.2).
constexpr double kCriticalTemperature = 647.096; // T* in K
constexpr double kCriticalDensity = 322;          // ρ* in kg/m³
constexpr double kViscosityUnit = 1e-6;           // μ* in Pa·s

// Table 1 of R12-08: the coefficients H_i of the ideal-gas part μ0, equation (11).
constexpr std::array<double, 4> kIdealGas = {1.67752, 2.20462, 0.6366564, -0.241605};

// Table 2 of R12-08: the coefficients H_ij of the residual part μ1, equation
// (12); row i (0-5), column j (0-6), zero where the table has no entry.
constexpr double kResidual[6][7] = {
    {5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0, 0},
    {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0, 0, 0},
    {-1.08374, 1.88797, -7.72479e-1, 0, 0, 0, 0},
    {-2.89555e-1, 1.26613, -4.89837e-1, 0, 6.98452e-2, 0, -4.35673e-3},
    {0, 0, -2.57040e-1, 0, 0, 8.72102e-3, 0},
    {0, 1.20573e-1, 0, 0, 0, 0, -5.93264e-4},
};

// x^k for a whole k, negative ones too, by repeated multiplication: exact
// enough and the same on every platform, where std::pow need not be (nor
// std::exp: see portable_math.h).
double power(double x, int k)
{
    double result = 1;
    for (int n = k < 0 ? -k : k; n > 0; --n)
        result *= x;
    return k < 0 ? 1 / result : result;
}

} // namespace

double Region1Density(double kelvin, double megapascals)
{
    // v = R T / p × π γπ, equation (7) differentiated by π (Table 4).
    const double pi = megapascals / kRegion1Pressure;
    const double tau = kRegion1Temperature / kelvin;
    double gammaPi = 0;
    for (const Region1Term& t : kRegion1)
        gammaPi -= t.n * t.i * power(7.1 - pi, t.i - 1) * power(tau - 1.222, t.j);
    // R in kJ/(kg K) over p in MPa gives 1e-3 m³/kg.
    const double specificVolume = pi * gammaPi * kGasConstant * kelvin / megapascals / 1000;
    return 1 / specificVolume;
}

double Iapws2008Viscosity(double kelvin, double density)
{
    const double t = kelvin / kCriticalTemperature;
    const double rho = density / kCriticalDensity;

    double idealSum = 0;
    for (int i = 0; i < 4; ++i)
        idealSum += kIdealGas[i] / power(t, i);
    const double mu0 = 100 * std::sqrt(t) / idealSum; // equation (11)

    double residualSum = 0;
    for (int i = 0; i < 6; ++i) {
        double inner = 0;
        for (int j = 0; j < 7; ++j)
            inner += kResidual[i][j] * power(rho - 1, j);
        residualSum += power(1 / t - 1, i) * inner;
    }
    const double mu1 = PortableExp(rho * residualSum); // equation (12)

    return mu0 * mu1 * kViscosityUnit; // μ2 = 1: no critical enhancement
}

WaterProperties WaterAt(double celsius)
{
    const double kelvin = celsius + 273.15;
    const double density = Region1Density(kelvin, kWaterPressure);
    return {density, Iapws2008Viscosity(kelvin, density)};
}
