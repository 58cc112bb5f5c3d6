#!/usr/bin/env python3
# Where the optima pasted into the solver tests come from, and the outside timings of the
# bench's ratio table. Not run by the tests: run it by hand (python3 with scipy; glpsol
# for the GLPK timing) when the seeded problems change.
#
# The draws repeat seeded_problems.h exactly: a 32-bit linear congruential generator,
# costs row by row, then the supplies, then the demands.
import subprocess
import sys
import tempfile
import time

import numpy as np
M32 = 0xffffffff
class Lcg:
    def __init__(s, seed): s.x = seed & M32
    def next(s, lo, hi):
        s.x = (1664525 * s.x + 1013904223) & M32
        return lo + (s.x >> 8) % (hi - lo + 1)

def transport(seed, m, n, cost_lo, cost_hi, amount_lo, amount_hi, balanced):
    r = Lcg(seed)
    c = [[r.next(cost_lo, cost_hi) for j in range(n)] for i in range(m)]
    s = [r.next(amount_lo, amount_hi) for i in range(m)]
    d = [r.next(amount_lo, amount_hi) for j in range(n)]
    if balanced:
        last = sum(s) - sum(d[:-1])
        if last < 1:
            s[-1] += 1 - last
            last = 1
        d[-1] = last
    return c, s, d

def distinct_costs(seed, m, n):
    r = Lcg(seed)
    vals = list(range(1, m * n + 1))
    for k in range(len(vals) - 1, 0, -1):
        t = r.next(0, k)
        vals[k], vals[t] = vals[t], vals[k]
    return [vals[i * n:(i + 1) * n] for i in range(m)]

def assignment(seed, m, n, cost_hi):
    r = Lcg(seed)
    return [[r.next(1, cost_hi) for j in range(n)] for i in range(m)]


def balanced_lp(c, s, d):
    """The problem with its dummy line, as equality constraints."""
    from scipy.sparse import coo_matrix
    c = [row[:] for row in c]; s = s[:]; d = d[:]
    m, n = len(s), len(d)
    if sum(s) > sum(d):
        for row in c: row.append(0)
        d.append(sum(s) - sum(d)); n += 1
    elif sum(d) > sum(s):
        c.append([0] * n); s.append(sum(d) - sum(s)); m += 1
    rows, cols = [], []
    for i in range(m):
        for j in range(n):
            rows += [i, m + j]; cols += [i * n + j, i * n + j]
    A = coo_matrix((np.ones(len(rows)), (rows, cols)), shape=(m + n, m * n)).tocsr()
    return c, s, d, A


def optimum(c, s, d, sense):
    """The exact optimum (the vertex HiGHS returns, rounded and summed in integers) and the
    duals u, v with u1 = 0 when the optimum is not degenerate."""
    from scipy.optimize import linprog
    c, s, d, A = balanced_lp(c, s, d)
    m, n = len(s), len(d)
    g = np.array(c, float).ravel() * (1 if sense == 'min' else -1)
    res = linprog(g, A_eq=A, b_eq=np.array(s + d, float), bounds=(0, None), method='highs-ds')
    x = np.rint(res.x).astype(np.int64).reshape(m, n)
    total = int(sum(int(x[i, j]) * int(c[i][j]) for i in range(m) for j in range(n)))
    duals = None
    if int((x > 0).sum()) == m + n - 1:
        y = res.eqlin.marginals
        u, v = y[:m], y[m:]
        duals = (np.rint(u - u[0]).astype(int).tolist(), np.rint(v + u[0]).astype(int).tolist())
    return total, duals


def bottleneck(c):
    """Threshold search: the least t such that the cells of cost <= t hold a matching of the
    smaller side."""
    from scipy.sparse import csr_matrix
    from scipy.sparse.csgraph import maximum_bipartite_matching
    c = np.array(c); values = np.unique(c); lo, hi = 0, len(values) - 1
    while lo < hi:
        mid = (lo + hi) // 2
        match = maximum_bipartite_matching(csr_matrix((c <= values[mid]).astype(int)),
                                           perm_type='column')
        if (match >= 0).sum() == min(c.shape): hi = mid
        else: lo = mid + 1
    return int(values[lo])


def median_time(f, k=5):
    times = []
    for _ in range(k):
        t = time.perf_counter(); f(); times.append(time.perf_counter() - t)
    return sorted(times)[k // 2]


def glpsol_time(c, s, d):
    c, s, d, _ = balanced_lp(c, s, d)
    m, n = len(s), len(d)
    with tempfile.TemporaryDirectory() as folder:
        lp = folder + '/p.lp'
        with open(lp, 'w') as f:
            f.write('Minimize\n obj: ' + ' + '.join(f'{c[i][j]} x{i}_{j}' for i in range(m)
                                                    for j in range(n)) + '\nSubject To\n')
            for i in range(m):
                f.write(f' s{i}: ' + ' + '.join(f'x{i}_{j}' for j in range(n)) + f' = {s[i]}\n')
            for j in range(n):
                f.write(f' d{j}: ' + ' + '.join(f'x{i}_{j}' for i in range(m)) + f' = {d[j]}\n')
            f.write('End\n')
        return median_time(lambda: subprocess.run(['glpsol', '--lp', lp, '-o', folder + '/out'],
                                                  capture_output=True), 3)


if __name__ == '__main__':
    from scipy.optimize import linear_sum_assignment, linprog
    for seed, m, n, clo, chi, alo, ahi, bal, sense in [
            (1, 5, 7, 1, 99, 1, 99, True, 'min'), (2, 8, 6, 1, 99, 1, 99, False, 'min'),
            (3, 12, 15, 1, 999, 1, 999, False, 'max'), (4, 30, 40, 1, 999, 1, 999, True, 'min'),
            (5, 99, 99, 1, 999, 1, 999, True, 'min'), (6, 99, 99, 1, 999, 1, 999, False, 'min'),
            (7, 99, 99, 1, 999, 1000000, 9999999, True, 'min'),
            (8, 99, 99, 1, 999, 1, 999, False, 'max'), (9, 6, 4, 1, 20, 1, 30, True, 'max')]:
        total, duals = optimum(*transport(seed, m, n, clo, chi, alo, ahi, bal), sense)
        print(f'seed {seed} {m}x{n} {sense}: optimum {total}', f'duals {duals}' if duals and m + n < 20 else '')
    for seed, m, n in [(11, 30, 30), (12, 20, 27), (13, 27, 20), (14, 99, 99)]:
        c = np.array(assignment(seed, m, n, 999)); r, k = linear_sum_assignment(c)
        print(f'assignment seed {seed} {m}x{n}: {int(c[r, k].sum())}, bottleneck {bottleneck(c)}')
    c = np.array(distinct_costs(15, 99, 99)); r, k = linear_sum_assignment(c)
    print(f'assignment distinct 99x99: {int(c[r, k].sum())}, bottleneck {bottleneck(c)}')
    # Timings of the bench's problems (seeds 101 to 105, 99 x 99).
    for bal in (True, False):
        for seed in range(101, 106):
            c, s, d = transport(seed, 99, 99, 1, 999, 1, 999, bal)
            cc, ss, dd, A = balanced_lp(c, s, d)
            g = np.array(cc, float).ravel(); b = np.array(ss + dd, float)
            highs = median_time(lambda: linprog(g, A_eq=A, b_eq=b, bounds=(0, None), method='highs'))
            print(f'seed {seed} balanced={bal}: optimum {optimum(c, s, d, "min")[0]} '
                  f'HiGHS {highs * 1e3:.1f} ms, glpsol {glpsol_time(c, s, d) * 1e3:.1f} ms')
    for name, c in [('1-999', assignment(14, 99, 99, 999)), ('distinct', distinct_costs(15, 99, 99))]:
        c = np.array(c)
        print(f'linear_sum_assignment {name}: {median_time(lambda: linear_sum_assignment(c), 21) * 1e3:.3f} ms')
