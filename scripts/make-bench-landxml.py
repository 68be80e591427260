#!/usr/bin/env python3
"""A real-shaped LandXML file of about 50 MB for the reading benchmark: a
terrain surface (270,000 points and their faces), the profile's ground line
and cross-sections around the first 10,000 PVIs of SOURCE (the benchmark's
100,000-PVI file), as a design suite exports a corridor.

    make-bench-landxml.py SOURCE TARGET"""
import random, re, sys
source, target = sys.argv[1], sys.argv[2]
text = open(source).read()
pvis = re.findall(r"<(?:PVI|ParaCurve|UnsymParaCurve|CircCurve)[^>]*>[^<]*</[A-Za-z]+>", text)[:10000]
pvis[-1] = re.sub(r"<\w+[^>]*>([^<]*)</\w+>", r"<PVI>\1</PVI>", pvis[-1])
first = float(re.search(r">([-0-9.]+) ", pvis[0]).group(1))
last = float(re.search(r">([-0-9.]+) ", pvis[-1]).group(1))
r = random.Random(5)
with open(target, "w", newline="\r\n") as f:
    w = f.write
    w('<?xml version="1.0" encoding="UTF-8"?>\n<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2">\n')
    w('  <Units><Metric linearUnit="meter" areaUnit="squareMeter" volumeUnit="cubicMeter"/></Units>\n')
    w('  <Surfaces>\n    <Surface name="Existing ground">\n      <Definition surfType="TIN">\n        <Pnts>\n')
    points = 270000
    for i in range(1, points + 1):
        w(f'          <P id="{i}">{5000000 + r.uniform(0, 20000):.4f} {300000 + r.uniform(0, 2000):.4f} {480 + r.uniform(0, 60):.4f}</P>\n')
    w('        </Pnts>\n        <Faces>\n')
    for i in range(1, 2 * points - 5):
        a = r.randrange(1, points - 2)
        w(f'          <F>{a} {a + 1} {a + 2}</F>\n')
    w('        </Faces>\n      </Definition>\n    </Surface>\n  </Surfaces>\n')
    w(f'  <Alignments>\n    <Alignment name="Corridor" length="{last - first:.3f}" staStart="{first:.3f}">\n')
    w('      <CoordGeom>\n')
    for k in range(200):
        w(f'        <Line><Start>{300000 + 5 * k:.4f} {5000000 + 5 * k:.4f}</Start><End>{300005 + 5 * k:.4f} {5000005 + 5 * k:.4f}</End></Line>\n')
    w('      </CoordGeom>\n      <Profile name="Corridor">\n        <ProfSurf name="Existing ground">\n          <PntList2D>')
    s = first
    while s < last:
        w(f'{s:.3f} {480 + r.uniform(0, 60):.3f} ')
        s += 5
    w('</PntList2D>\n        </ProfSurf>\n        <ProfAlign name="FG">\n')
    for p in pvis:
        w('          ' + p + '\n')
    w('          <Feature code="design"><Property label="speed" value="100"/></Feature>\n')
    w('        </ProfAlign>\n      </Profile>\n      <CrossSects>\n')
    s = first
    while s < last:
        w(f'        <CrossSect sta="{s:.3f}"><CrossSectSurf name="Existing ground"><PntList2D>')
        w(" ".join(f"{o:.3f} {480 + r.uniform(0, 60):.3f}" for o in range(-30, 31, 3)))
        w('</PntList2D></CrossSectSurf></CrossSect>\n')
        s += 25
    w('      </CrossSects>\n    </Alignment>\n  </Alignments>\n</LandXML>\n')
