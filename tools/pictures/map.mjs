// Renders the map of the Russian Federation as SVG on standard output.
// Usage: node map.mjs > russia.svg
// Country outlines: Natural Earth Admin 0 countries, 1:50m, as TopoJSON from
// the npm package world-atlas (countries-50m.json).
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { feature, mesh } from "topojson-client";
import { geoConicEqualArea, geoPath, geoGraticule, geoContains } from "d3-geo";

const require = createRequire(import.meta.url);
const topo = JSON.parse(readFileSync(require.resolve("world-atlas/countries-50m.json"), "utf8"));

const W = 689, H = 465;
const RUSSIA_ID = "643";

const countries = feature(topo, topo.objects.countries).features;
const russia = countries.find((f) => f.id === RUSSIA_ID);
if (!russia) throw new Error("Russia (ISO 3166 numeric 643) not found in the data");
const others = countries.filter((f) => f.id !== RUSSIA_ID);
const UKRAINE_ID = "804";
const ukraine = countries.find((f) => f.id === UKRAINE_ID);
if (!ukraine) throw new Error("Ukraine (ISO 3166 numeric 804) not found in the data");

// Natural Earth draws Crimea inside the Russian outline (its de facto view).
// The map hatches it instead, as disputed: Russia annexed it in 2014, the UN
// General Assembly (resolution 68/262) holds it to be part of Ukraine.
const inCrimea = (poly) => {
  const ring = poly[0];
  const lon = ring.reduce((a, c) => a + c[0], 0) / ring.length;
  const lat = ring.reduce((a, c) => a + c[1], 0) / ring.length;
  return lon > 32 && lon < 36.6 && lat > 44 && lat < 46.3;
};
const crimeaPolys = russia.geometry.coordinates.filter(inCrimea);
if (crimeaPolys.length !== 1) throw new Error("expected one Crimean polygon in the Russian outline");
const crimea = { type: "Feature", geometry: { type: "MultiPolygon", coordinates: crimeaPolys } };
const russiaProper = { type: "Feature", id: RUSSIA_ID,
  geometry: { type: "MultiPolygon", coordinates: russia.geometry.coordinates.filter((p) => !inCrimea(p)) } };

// The Donetsk, Luhansk, Zaporizhzhia and Kherson regions, whose annexation
// Russia declared in 2022 (not recognised: UN General Assembly resolution
// ES-11/4). Natural Earth has no regional borders at this scale, so their
// outer line inside Ukraine is traced here by hand, coarsely, along the
// borders with the Mykolaiv, Dnipropetrovsk and Kharkiv regions; the rest of
// the outline comes from Ukraine's own shape, which clips this polygon.
const annexed2022 = { type: "Feature", geometry: { type: "Polygon", coordinates: [[
  [31.45, 45.2], [31.45, 46.45], [31.95, 46.75], [32.35, 46.95], [32.75, 47.15], [33.15, 47.45],
  [33.6, 47.6], [34.2, 47.55], [34.75, 47.7], [35.15, 47.95], [35.5, 48.1], [36.1, 48.05],
  [36.55, 48.25], [36.85, 48.55], [37.1, 48.95], [37.65, 49.1], [38.15, 49.45], [38.05, 49.85],
  [38.4, 50.3], [41.5, 50.3], [41.5, 45.2], [31.45, 45.2],
]] } };

// Equal-area conic with standard parallels 52 and 64 degrees north, centred on
// 100 degrees east: the rotation keeps Chukotka (which crosses the 180th
// meridian) in one piece, because the cut is moved to 80 degrees west.
const projection = geoConicEqualArea()
  .parallels([52, 64])
  .rotate([-100, 0])
  .center([0, 62]);
projection.fitExtent([[14, 58], [W - 14, H - 12]], russia);

const path = geoPath(projection);
const r2 = (n) => Math.round(n * 100) / 100;
const d = (obj) => {
  const s = path(obj);
  return s ? s.replace(/-?\d+\.\d+/g, (m) => String(r2(parseFloat(m)))) : "";
};

const graticule = geoGraticule().step([20, 10]).extentMinor([[-180, -80], [180, 89.9]]);
const borders = mesh(topo, topo.objects.countries, (a, b) => a !== b && a.id !== RUSSIA_ID && b.id !== RUSSIA_ID);
const coastOthers = mesh(topo, topo.objects.countries, (a, b) => a === b && a.id !== RUSSIA_ID);

const pt = (lon, lat) => projection([lon, lat]).map(r2);

const moscow = pt(37.62, 55.75);

function text(x, y, s, attrs = "") {
  return `<text x="${x}" y="${y}" ${attrs}>${s}</text>`;
}

const sea = "#cfe4f2";
const seaText = "#4d7ea8";
const land = "#efebe0";
const landEdge = "#b9b2a0";
const rus = "#c4543f";
const rusEdge = "#7b2a1f";

// Label positions (in pixels) chosen where the map shows open water.
const oceanLabels = [
  [[430, 92], "Северный Ледовитый океан", 12],
  [[604, 262], "Охотское", 9],
  [[604, 273], "море", 9],
];

const out = [];
out.push(`<?xml version="1.0" encoding="UTF-8"?>`);
out.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}" font-family="DejaVu Sans">`);
out.push(`<rect width="${W}" height="${H}" fill="${sea}"/>`);
out.push(`<path d="${d(graticule())}" fill="none" stroke="#ffffff" stroke-opacity="0.75" stroke-width="0.7"/>`);
out.push(`<path d="${d({ type: "FeatureCollection", features: others })}" fill="${land}" stroke="none"/>`);
out.push(`<path d="${d(borders)}" fill="none" stroke="${landEdge}" stroke-width="0.6"/>`);
out.push(`<path d="${d(coastOthers)}" fill="none" stroke="#9fb6c6" stroke-width="0.5"/>`);
out.push(`<path d="${d(russiaProper)}" fill="${rus}" stroke="${rusEdge}" stroke-width="0.8" stroke-linejoin="round"/>`);
// disputed territory: Russia's colour in stripes over the neutral land, edged with a dashed line
out.push(`<defs><pattern id="disputed" patternUnits="userSpaceOnUse" width="3.4" height="3.4" patternTransform="rotate(45)">
<rect width="3.4" height="3.4" fill="${land}"/><rect width="1.7" height="3.4" fill="${rus}"/></pattern>
<clipPath id="ukraine"><path d="${d(ukraine)}"/></clipPath></defs>`);
out.push(`<path d="${d(annexed2022)}" fill="url(#disputed)" clip-path="url(#ukraine)"/>`);
out.push(`<path d="${d(crimea)}" fill="url(#disputed)" stroke="${rusEdge}" stroke-width="0.6" stroke-dasharray="1.6 1.2"/>`);
out.push(`<path d="${d(annexed2022)}" fill="none" stroke="${rusEdge}" stroke-width="0.6" stroke-dasharray="1.6 1.2" clip-path="url(#ukraine)"/>`);
for (const [[x, y], s, size] of oceanLabels) {
  out.push(text(x, y, s, `font-size="${size}" font-style="italic" fill="${seaText}" text-anchor="middle"`));
}
// Moscow
out.push(`<circle cx="${moscow[0]}" cy="${moscow[1]}" r="4" fill="#ffffff" stroke="#1d1d1d" stroke-width="1.4"/>`);
out.push(`<circle cx="${moscow[0]}" cy="${moscow[1]}" r="1.6" fill="#1d1d1d"/>`);
out.push(text(r2(moscow[0] + 7), r2(moscow[1] + 4), "Москва",
  `font-size="12" font-weight="bold" fill="#1d1d1d" stroke="#ffffff" stroke-width="3" stroke-linejoin="round" paint-order="stroke"`));
// Title
out.push(text(16, 30, "Российская Федерация",
  `font-size="20" font-weight="bold" fill="#5a1f16" stroke="#ffffff" stroke-opacity="0.8" stroke-width="4" stroke-linejoin="round" paint-order="stroke"`));
// legend line for the hatching
// in two lines, so that the General Assembly is named in full and stays inside the picture
const lx = 10, ly = H - 35;
out.push(`<rect x="${lx}" y="${ly}" width="500" height="28" rx="2" fill="#ffffff" fill-opacity="0.88" stroke="#9a9488" stroke-width="0.6"/>`);
out.push(`<rect x="${lx + 5}" y="${ly + 9}" width="16" height="10" fill="url(#disputed)" stroke="${rusEdge}" stroke-width="0.6" stroke-dasharray="1.6 1.2"/>`);
out.push(text(lx + 27, ly + 12, "Территория Украины, присоединение которой Россией (Крым — 2014, четыре области — 2022)",
  `font-size="9" fill="#1d1d1d"`));
out.push(text(lx + 27, ly + 23, "не признано Генеральной Ассамблеей ООН",
  `font-size="9" fill="#1d1d1d"`));
out.push(`<rect x="0.5" y="0.5" width="${W - 1}" height="${H - 1}" fill="none" stroke="#7f8c96" stroke-width="1"/>`);
out.push(`</svg>`);
process.stdout.write(out.join("\n") + "\n");
