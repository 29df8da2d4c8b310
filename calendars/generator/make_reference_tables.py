#!/usr/bin/python3
"""Writes the tests' reference tables of the calendars from Debian's
python3-convertdate and python3-lunardate, implementations independent of ICU.

Usage: make_reference_tables.py REFERENCE-FOLDER

Same format as make-calendar-data.mjs: one line per year,
YEAR <TAB> FIRST-DAY (ISO) <TAB> NUMBER[L]=LENGTH ...
"""
import datetime
import os
import sys

import convertdate
from convertdate import coptic, hebrew, islamic, persian
import lunardate

FIRST = datetime.date(1900, 1, 1)
LAST = datetime.date(2100, 12, 31)


def iso(y, m, d):
    return datetime.date(y, m, d).isoformat()


def write(folder, name, header, years):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
        for line in header:
            out.write(f"# {line}\n")
        for year, first, months in years:
            text = " ".join(f"{n}{'L' if leap else ''}={length}" for n, leap, length in months)
            out.write(f"{year}\t{first}\t{text}\n")


def persian_years():
    # convertdate's Persian calendar is astronomical: the year starts on the
    # day of the vernal equinox at Tehran, reckoned from noon to noon.
    for year in range(1278, 1481):
        first = datetime.date(*persian.to_gregorian(year, 1, 1))
        following = datetime.date(*persian.to_gregorian(year + 1, 1, 1))
        esfand = datetime.date(*persian.to_gregorian(year, 12, 1))
        months = [(m, False, 31 if m <= 6 else 30) for m in range(1, 12)] + [(12, False, (following - esfand).days)]
        yield year, first.isoformat(), months


def hebrew_years():
    # convertdate numbers months from Nisan (1) to Adar (12) and Adar II (13);
    # the planner counts them from Tishri, Adar I marked as the leap month.
    for year in range(5660, 5862):
        leap = hebrew.leap(year)
        order = [7, 8, 9, 10, 11, 12] + ([13] if leap else []) + [1, 2, 3, 4, 5, 6]
        months = []
        for position, month in enumerate(order, start=1):
            months.append((position, leap and month == 12, hebrew.month_days(year, month)))
        yield year, iso(*hebrew.to_gregorian(year, 7, 1)), months


def thirteen_month_years(first_year, last_year, offset):
    for year in range(first_year, last_year + 1):
        coptic_year = year - offset
        months = [(m, False, 30) for m in range(1, 13)]
        following = datetime.date(*coptic.to_gregorian(coptic_year + 1, 1, 1))
        last = datetime.date(*coptic.to_gregorian(coptic_year, 13, 1))
        months.append((13, False, (following - last).days))
        yield year, iso(*coptic.to_gregorian(coptic_year, 1, 1)), months


def indian_years():
    # The calendar's own rule, as the Calendar Reform Committee set it: Chaitra 1
    # is 22 March, or 21 March with 31 days when the Gregorian year is leap;
    # Vaisakha to Bhadra have 31 days, the rest 30. convertdate's indian_civil
    # misplaces the leap year in four years of the range (1900, 1956, 2056,
    # 2100), so it is not used here.
    for year in range(1821, 2023):
        gregorian_year = year + 78
        leap = gregorian_year % 4 == 0 and (gregorian_year % 100 != 0 or gregorian_year % 400 == 0)
        first = datetime.date(gregorian_year, 3, 21 if leap else 22)
        months = [(1, False, 31 if leap else 30)] + [(m, False, 31) for m in range(2, 7)] + [(m, False, 30) for m in range(7, 13)]
        yield year, first.isoformat(), months


def islamic_civil_years():
    for year in range(1317, 1525):
        months = [(m, False, islamic.month_length(year, m)) for m in range(1, 13)]
        yield year, iso(*islamic.to_gregorian(year, 1, 1)), months


def chinese_years():
    # lunardate's tables are the Hong Kong Observatory's, 1900 to 2099; a day
    # at a time gives each month's start, number and leap flag.
    years = {}
    day = datetime.date(1900, 1, 31)
    end = datetime.date(2100, 1, 1)
    while day < end:
        lunar = lunardate.LunarDate.fromSolarDate(day.year, day.month, day.day)
        if lunar.day == 1:
            years.setdefault(lunar.year, []).append([lunar.month, bool(lunar.isLeapMonth), day])
        day += datetime.timedelta(days=1)
    ends = {y: months[0][2] for y, months in years.items()}
    for year in sorted(years):
        if year + 1 not in ends:
            break
        months = years[year]
        starts = [m[2] for m in months] + [ends[year + 1]]
        yield year, months[0][2].isoformat(), [(m[0], m[1], (starts[i + 1] - m[2]).days) for i, m in enumerate(months)]


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    convertdate_made = f"made from python3-convertdate {convertdate.__version__} (MIT licence) by calendars/generator/make_reference_tables.py"
    write(folder, "persian-convertdate.tsv", [convertdate_made, "astronomical Solar Hijri years 1278-1480"], persian_years())
    write(folder, "hebrew-convertdate.tsv", [convertdate_made, "Hebrew years 5660-5861, months from Tishri"], hebrew_years())
    write(folder, "coptic-convertdate.tsv", [convertdate_made, "Coptic years 1616-1817"], thirteen_month_years(1616, 1817, 0))
    write(folder, "ethiopic-convertdate.tsv", [convertdate_made, "Ethiopian years (Amete Mihret) 1892-2093: the Coptic year plus 276"],
          thirteen_month_years(1892, 2093, 276))
    write(folder, "indian-rule.tsv", ["made by calendars/generator/make_reference_tables.py from the calendar's published rule", "Indian national (Saka) years 1821-2022"], indian_years())
    write(folder, "islamic-civil-convertdate.tsv", [convertdate_made, "arithmetic Hijri years 1317-1524 (Friday epoch)"], islamic_civil_years())
    write(folder, "chinese-lunardate.tsv", [f"made from python3-lunardate (GPL-3 code; the Hong Kong Observatory's tables) by calendars/generator/make_reference_tables.py",
                                            "lunar years beginning in 1900-2099"], chinese_years())


if __name__ == "__main__":
    main()
