#pragma once
// The kinematics formulas: elastic one-dimensional collision, momentum and kinetic
// energy. SI units (kg, m/s, N*s, J); inputs by value, outputs through references.
// Division by zero raises EZeroDivide (EInvalidOp when the dividend is 0 too) before any
// output is written; a result beyond the double range raises EOverflow and that output
// is not written (an output stored by an earlier step keeps its new value).

// v11 = ((m1 - m2) v01 + 2 m2 v02) / (m1 + m2), v12 = ((m2 - m1) v02 + 2 m1 v01) / (m1 + m2).
void CalcCollision(double m1, double m2, double v01, double v02, double& v11, double& v12);
// P = m v, Ev = m v^2 / 2.
void CalcMomentumEnergy(double m, double v, double& P, double& Ev);
// v = P / m.
void CalcVelocity(double m, double P, double& v);
// m = P / v.
void CalcMass(double P, double v, double& m);
// Ev = P v / 2.
void CalcEnergyFromMomentum(double P, double v, double& Ev);
