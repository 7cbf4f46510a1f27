"""Excel 97-2003 templates (.xlt)."""

from catalog import register
from odfgen import C, CalcDoc


def excel(category, name, **kw):
    return register("Excel", category, name, **kw)


def col(n):
    """1-based column number -> letter."""
    s = ""
    while n:
        n, r = divmod(n - 1, 26)
        s = chr(65 + r) + s
    return s


def head(text, accent, **kw):
    return C(text, bold=True, color="#FFFFFF", bg=accent, align="center", border="all", wrap=True, **kw)


def box(v=None, **kw):
    return C(v, border="all", **kw)


def title_rows(sh, title, subtitle, accent, width):
    sh.row(C(title, bold=True, size=18, color=accent, span=width), h=1.1)
    sh.row(C(subtitle, color="#595959", span=width), h=0.6)


# --------------------------------------------------------------------------
# 行銷業務

@excel("行銷業務", "銷售業績分析")
def sales_analysis():
    a, light = "#1F4E79", "#DDEBF7"
    d = CalcDoc("銷售業績分析", accent=a, subject="業務人員年度銷售分析", keywords=("銷售", "業績"))
    sh = d.sheet("業績分析", [2.6, 2.0, 2.3, 2.3, 2.3, 2.3, 2.6, 2.6, 2.0], landscape=True)
    title_rows(sh, "年度銷售業績分析表", "單位：新臺幣千元　　灰底欄位為自動計算，請勿直接輸入", a, 9)
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("業務人員", "區域", "第一季", "第二季", "第三季", "第四季",
                                  "全年合計", "年度目標", "達成率")], h=0.8)
    data = [("陳怡君", "北區", 1250, 1380, 1420, 1610, 5200), ("林志明", "北區", 980, 1120, 1050, 1300, 4600),
            ("黃淑芬", "中區", 1100, 1040, 1230, 1280, 4500), ("張家豪", "中區", 860, 920, 1010, 1150, 4000),
            ("李佩珊", "南區", 1320, 1290, 1400, 1530, 5300), ("王俊傑", "南區", 750, 880, 940, 1020, 3800)]
    first = len(sh.rows) + 1
    for i, (n, area, *q, goal) in enumerate(data):
        r = first + i
        bg = light if i % 2 else None
        sh.row(box(n, bg=bg), box(area, align="center", bg=bg), *[box(v, fmt="int", bg=bg) for v in q],
               box(f"=SUM(C{r}:F{r})", fmt="int", bg="#F2F2F2", bold=True),
               box(goal, fmt="int", bg=bg), box(f"=IF(H{r}>0;G{r}/H{r};0)", fmt="pct", bg="#F2F2F2"))
    last = first + len(data) - 1
    t = last + 1
    sh.row(C("合計", bold=True, align="center", border="double", span=2),
           *[C(f"=SUM({col(c)}{first}:{col(c)}{last})", fmt="int", bold=True, border="double") for c in range(3, 9)],
           C(f"=IF(H{t}>0;G{t}/H{t};0)", fmt="pct", bold=True, border="double"), h=0.7)
    sh.blank()
    sh.row(C("各季占全年比例", bold=True, color=a, span=2), *[
        C(f"={col(c)}{t}/$G${t}", fmt="pct", align="end") for c in range(3, 7)])
    sh.row(C("最佳業務人員", bold=True, color=a, span=2),
           C(f"=INDEX(A{first}:A{last};MATCH(MAX(G{first}:G{last});G{first}:G{last};0))", span=2, bold=True))
    return d


@excel("行銷業務", "客戶名單")
def customer_list():
    a, light = "#375623", "#E2EFDA"
    d = CalcDoc("客戶名單", accent=a, subject="客戶資料管理", keywords=("客戶", "名單"))
    sh = d.sheet("客戶名單", [1.3, 4.2, 2.2, 2.0, 3.0, 4.6, 6.0, 2.2, 2.4, 3.0], landscape=True)
    title_rows(sh, "客戶名單", "最後更新：　　年　　月　　日　　　客戶等級：A＝重點客戶　B＝一般客戶　C＝潛在客戶", a, 10)
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("編號", "客戶名稱", "聯絡人", "職稱", "電話", "電子郵件", "地址",
                                  "產業別", "客戶等級", "備註")], h=0.8)
    sample = [("C001", "〔範例〕光明科技股份有限公司", "周美玲", "採購經理", "(02) 2700-0000",
               "mlchou@example.com.tw", "臺北市大安區〇〇路〇段〇號", "資訊", "A", "年度合約"),
              ("C002", "〔範例〕永豐食品有限公司", "吳建宏", "總經理", "(04) 2300-0000",
               "jhwu@example.com.tw", "臺中市西屯區〇〇路〇號", "食品", "B", "")]
    for i, rec in enumerate(sample):
        sh.row(*[box(v, align="center" if j in (0, 8) else None, color="#7F7F7F") for j, v in enumerate(rec)])
    for i in range(3, 21):
        sh.row(box(f"C{i:03d}", align="center", bg=light if i % 2 else None),
               *[box(bg=light if i % 2 else None) for _ in range(9)])
    n0 = 5
    sh.blank()
    end = len(sh.rows) - 1
    sh.row(C("客戶數統計", bold=True, color=a, span=2),
           C("A 級", align="end"), C(f'=COUNTIF(I{n0}:I{end};"A")', fmt="int"),
           C("B 級", align="end"), C(f'=COUNTIF(I{n0}:I{end};"B")', fmt="int"),
           C("C 級", align="end"), C(f'=COUNTIF(I{n0}:I{end};"C")', fmt="int"))
    return d


@excel("行銷業務", "行銷活動預算")
def campaign_budget():
    a, light = "#C55A11", "#FBE5D6"
    d = CalcDoc("行銷活動預算", accent=a, subject="行銷活動預算與實支對照", keywords=("行銷", "預算"))
    sh = d.sheet("活動預算", [4.6, 2.8, 2.8, 2.8, 2.2, 4.0])
    title_rows(sh, "行銷活動預算表", "活動名稱：〔　　　　〕　　活動期間：〔　　〕至〔　　〕", a, 6)
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("費用項目", "預算金額", "實際支出", "差異", "差異率", "說明")], h=0.8)
    items = [("媒體廣告", 300000, 285000), ("網路與社群廣告", 180000, 196500), ("活動場地", 120000, 120000),
             ("印刷品與贈品", 80000, 72300), ("公關與記者會", 60000, 58000), ("人員與交通", 40000, 43800),
             ("其他雜支", 20000, 9600)]
    r0 = len(sh.rows) + 1
    for i, (n, b, act) in enumerate(items):
        r = r0 + i
        bg = light if i % 2 else None
        sh.row(box(n, bg=bg), box(b, fmt="money", bg=bg), box(act, fmt="money", bg=bg),
               box(f"=C{r}-B{r}", fmt="money", bg="#F2F2F2"), box(f"=IF(B{r}=0;0;D{r}/B{r})", fmt="pct", bg="#F2F2F2"),
               box(bg=bg))
    r1 = r0 + len(items) - 1
    t = r1 + 1
    sh.row(C("合計", bold=True, align="center", border="double"),
           *[C(f"=SUM({c}{r0}:{c}{r1})", fmt="money", bold=True, border="double") for c in "BCD"],
           C(f"=IF(B{t}=0;0;D{t}/B{t})", fmt="pct", bold=True, border="double"), C(border="double"))
    sh.blank()
    sh.row(C("預算執行率", bold=True, color=a), C(f"=IF(B{t}=0;0;C{t}/B{t})", fmt="pct", bold=True, size=12))
    sh.row(C("差異為正數表示超出預算，請於說明欄註明原因。", color="#7F7F7F", italic=True, span=6))
    return d


# --------------------------------------------------------------------------
# 行政管理

@excel("行政管理", "出差旅費報支單")
def travel_expense():
    a, light = "#2F5597", "#DAE3F3"
    d = CalcDoc("出差旅費報支單", accent=a, subject="國內出差旅費報支", keywords=("出差", "報支", "費用"))
    sh = d.sheet("報支單", [2.4, 3.6, 2.2, 2.2, 2.2, 2.2, 2.5, 3.6], landscape=True)
    sh.row(C("〔公司名稱〕", bold=True, size=12, color="#595959", align="center", span=8), h=0.7)
    sh.row(C("國內出差旅費報支單", bold=True, size=18, color=a, align="center", span=8), h=1.0)
    lab = dict(bold=True, bg=light, border="all", align="center")
    sh.row(C("姓名", **lab), box(), C("部門", **lab), box(span=2), C("職稱", **lab), box(span=2))
    sh.row(C("出差地點", **lab), box(), C("出差期間", **lab), box("　年　月　日起至　年　月　日止", span=5))
    sh.row(C("出差事由", **lab), box(span=7))
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("日期", "起訖地點", "交通費", "住宿費", "膳雜費", "其他費用", "小計", "單據／說明")],
           h=0.8)
    sample = [("2024-03-04", "臺北→高雄（高鐵）", 1490, 2200, 600, 0, "高鐵票根、住宿收據"),
              ("2024-03-05", "高雄市區（計程車）", 420, 2200, 600, 150, "影印費"),
              ("2024-03-06", "高雄→臺北（高鐵）", 1490, 0, 400, 0, "高鐵票根")]
    r0 = len(sh.rows) + 1
    nrows = 8
    for i in range(nrows):
        r = r0 + i
        bg = light if i % 2 else None
        if i < len(sample):
            dt, place, *fees, note = sample[i]
            sh.row(box(dt, fmt="date", align="center", bg=bg), box(place, bg=bg),
                   *[box(v, fmt="int", bg=bg) for v in fees],
                   box(f"=SUM(C{r}:F{r})", fmt="int", bold=True, bg="#F2F2F2"), box(note, bg=bg))
        else:
            sh.row(box(bg=bg), box(bg=bg), *[box(fmt="int", bg=bg) for _ in range(4)],
                   box(f"=SUM(C{r}:F{r})", fmt="int", bold=True, bg="#F2F2F2"), box(bg=bg))
    r1 = r0 + nrows - 1
    t = r1 + 1
    sh.row(C("合計", bold=True, align="center", border="double", span=2),
           *[C(f"=SUM({c}{r0}:{c}{r1})", fmt="int", bold=True, border="double") for c in "CDEFG"],
           C(border="double"), h=0.7)
    sh.row(C("預支金額", bold=True, align="end", span=6), box(0, fmt="int"), C())
    sh.row(C("應補（退）金額", bold=True, align="end", span=6),
           C(f"=G{t}-G{t + 1}", fmt="int", bold=True, color="#C00000", border="double"),
           C(f'=IF(G{t}-G{t + 1}>=0;"應補發";"應退還")', color="#C00000"))
    sh.blank(h=0.3)
    sh.row(*[C(t_, **lab, span=2) for t_ in ("出差人", "部門主管", "會計", "核准")])
    sh.row(*[box(span=2) for _ in range(4)], h=1.6)
    return d


@excel("行政管理", "辦公用品請購單", preview=False)
def supply_request():
    a, light = "#7030A0", "#E4DFEC"
    d = CalcDoc("辦公用品請購單", accent=a, subject="辦公用品請購", keywords=("請購", "辦公用品"))
    sh = d.sheet("請購單", [1.3, 4.0, 3.0, 1.5, 1.6, 2.3, 2.6, 3.2])
    title_rows(sh, "辦公用品請購單", "請購日期：　　年　　月　　日　　請購單號：〔　　　　〕", a, 8)
    lab = dict(bold=True, bg=light, border="all", align="center")
    sh.row(C("請購部門", **lab, span=2), box(span=2), C("請購人", **lab, span=2), box(span=2))
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("項次", "品名", "規格／型號", "單位", "數量", "預估單價", "金額", "用途說明")], h=0.8)
    sample = [("A4 影印紙", "80 磅，500 張／包", "包", 20, 135), ("原子筆", "0.5 mm 藍色", "盒", 5, 120),
              ("資料夾", "A4 L 型透明", "打", 4, 60), ("碳粉匣", "〔印表機型號〕適用", "個", 2, 2350)]
    r0 = len(sh.rows) + 1
    for i in range(10):
        r = r0 + i
        rec = sample[i] if i < len(sample) else (None, None, None, None, None)
        sh.row(box(i + 1, align="center"), box(rec[0]), box(rec[1]), box(rec[2], align="center"),
               box(rec[3], fmt="int"), box(rec[4], fmt="int"),
               box(f"=IF(E{r}=\"\";0;E{r}*F{r})", fmt="int", bg="#F2F2F2"), box())
    r1 = r0 + 9
    sh.row(C("合計金額", bold=True, align="end", span=6, border="double"),
           C(f"=SUM(G{r0}:G{r1})", fmt="int", bold=True, border="double"), C(border="double"))
    sh.blank(h=0.3)
    sh.row(*[C(t, **lab, span=2) for t in ("請購人", "部門主管", "總務", "核准")])
    sh.row(*[box(span=2) for _ in range(4)], h=1.5)
    return d


# --------------------------------------------------------------------------
# 財務會計

@excel("財務會計", "月報表")
def monthly_report():
    a, light = "#203864", "#D9E1F2"
    d = CalcDoc("月報表", accent=a, subject="收支月報表", keywords=("月報", "收支", "會計"))
    sh = d.sheet("月報表", [5.2, 3.0, 3.0, 3.0, 2.4])
    title_rows(sh, "收支月報表", "〔公司名稱〕　　〇〇〇年〇月　　單位：新臺幣元", a, 5)
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("科目", "本月", "上月", "增減金額", "增減率")], h=0.8)

    def block(label, items):
        sh.row(C(label, bold=True, bg=light, border="all", span=5))
        start = len(sh.rows) + 1
        for n, cur, prev in items:
            r = len(sh.rows) + 1
            sh.row(box("　" + n), box(cur, fmt="int"), box(prev, fmt="int"),
                   box(f"=B{r}-C{r}", fmt="int", bg="#F2F2F2"), box(f"=IF(C{r}=0;0;D{r}/C{r})", fmt="pct", bg="#F2F2F2"))
        end = len(sh.rows)
        r = end + 1
        sh.row(C(f"{label}合計", bold=True, border="topbottom"),
               *[C(f"=SUM({c}{start}:{c}{end})", fmt="int", bold=True, border="topbottom") for c in "BC"],
               C(f"=B{r}-C{r}", fmt="int", bold=True, border="topbottom"),
               C(f"=IF(C{r}=0;0;D{r}/C{r})", fmt="pct", bold=True, border="topbottom"))
        return r
    inc = block("收入", [("營業收入", 1850000, 1720000), ("勞務收入", 320000, 305000), ("利息收入", 4200, 3900),
                        ("其他收入", 15000, 22000)])
    exp = block("支出", [("薪資支出", 780000, 780000), ("租金支出", 120000, 120000), ("水電瓦斯費", 36500, 33800),
                        ("廣告費", 95000, 60000), ("交通差旅費", 42000, 38600), ("文具用品", 8600, 12400),
                        ("雜項支出", 21000, 18500)])
    r = len(sh.rows) + 1
    sh.row(C("本月結餘", bold=True, size=12, color=a, border="double"),
           C(f"=B{inc}-B{exp}", fmt="int", bold=True, size=12, border="double"),
           C(f"=C{inc}-C{exp}", fmt="int", bold=True, size=12, border="double"),
           C(f"=B{r}-C{r}", fmt="int", bold=True, border="double"),
           C(f"=IF(C{r}=0;0;D{r}/C{r})", fmt="pct", bold=True, border="double"), h=0.8)
    sh.blank()
    sh.row(C("製表：", align="end"), C(border="bottom"), C("覆核：", align="end"), C(border="bottom", span=2))
    return d


@excel("財務會計", "損益表")
def income_statement():
    a, light = "#833C0B", "#FCE4D6"
    d = CalcDoc("損益表", accent=a, subject="簡明損益表", keywords=("損益表", "財務報表"))
    sh = d.sheet("損益表", [6.4, 3.4, 2.2, 3.4, 2.2])
    sh.row(C("〔公司名稱〕", bold=True, size=12, align="center", span=5), h=0.7)
    sh.row(C("損　益　表", bold=True, size=18, color=a, align="center", span=5), h=1.0)
    sh.row(C("中華民國〇〇〇年及〇〇〇年一月一日至十二月三十一日　　單位：新臺幣千元", color="#595959",
             align="center", span=5))
    sh.blank(h=0.3)
    sh.row(head("會計項目", a), head("本年度", a), head("%", a), head("上年度", a), head("%", a), h=0.8)
    lines = [("營業收入", 52800, 48650, "in"), ("營業成本", 33480, 31200, "in"),
             ("營業毛利", "=B{r1}-B{r2}", None, "calc"),
             ("推銷費用", 4620, 4310, "in"), ("管理費用", 3950, 3880, "in"), ("研究發展費用", 2860, 2400, "in"),
             ("營業淨利", "=B{r3}-SUM(B{r4}:B{r6})", None, "calc"),
             ("營業外收入及利益", 640, 520, "in"), ("營業外費用及損失", 310, 450, "in"),
             ("稅前淨利", "=B{r7}+B{r8}-B{r9}", None, "calc"),
             ("所得稅費用（20%）", "=ROUND(B{r10}*0.2;0)", None, "calc2"),
             ("本期淨利", "=B{r10}-B{r11}", None, "total")]
    base = len(sh.rows) + 1
    refs = {f"r{i + 1}": base + i for i in range(len(lines))}
    for i, (n, cur, prev, kind) in enumerate(lines):
        r = base + i
        if kind == "in":
            b, dcol = cur, prev
        else:
            b = cur.format(**refs)
            dcol = b.replace("B", "D")
        strong = kind in ("calc", "total")
        st = dict(border="double" if kind == "total" else ("topbottom" if kind == "calc" else "bottom"),
                  bold=strong, bg=light if strong else None)
        sh.row(C(("" if strong else "　") + n, **st), C(b, fmt="int", **st),
               C(f"=IF(B${base}=0;0;B{r}/B${base})", fmt="pct", **st),
               C(dcol, fmt="int", **st), C(f"=IF(D${base}=0;0;D{r}/D${base})", fmt="pct", **st))
    sh.blank()
    sh.row(C("每股盈餘（元）", bold=True), C(f"=ROUND(B{base + 11}/C{len(sh.rows) + 2};2)", fmt="dec", bold=True),
           C(), C(f"=ROUND(D{base + 11}/C{len(sh.rows) + 2};2)", fmt="dec", bold=True))
    sh.row(C("流通在外股數（千股）", color="#595959"), C(), C(12000, fmt="int", border="bottom"))
    sh.blank()
    sh.row(C("負責人：", align="start"), C("經理人：", span=2), C("主辦會計：", span=2))
    return d


@excel("財務會計", "零用金帳簿")
def petty_cash():
    a, light = "#548235", "#E2EFDA"
    d = CalcDoc("零用金帳簿", accent=a, subject="零用金收支登記", keywords=("零用金", "帳簿"))
    sh = d.sheet("零用金", [2.6, 2.4, 6.0, 2.6, 2.6, 2.8, 2.2])
    title_rows(sh, "零用金帳簿", "保管人：〔姓名〕　　核定額度：新臺幣 10,000 元　　期間：〇〇〇年〇月", a, 7)
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("日期", "憑證號碼", "摘要", "收入", "支出", "餘額", "經手人")], h=0.8)
    r0 = len(sh.rows) + 1
    sample = [("2024-04-01", "", "上月結餘", 1250, 0), ("2024-04-01", "R-001", "撥補零用金", 8750, 0),
              ("2024-04-03", "P-001", "郵資（掛號信 5 封）", 0, 215), ("2024-04-08", "P-002", "會議茶點", 0, 1280),
              ("2024-04-12", "P-003", "計程車資（拜訪客戶）", 0, 460), ("2024-04-18", "P-004", "文具（膠帶、便利貼）", 0, 356)]
    for i in range(16):
        r = r0 + i
        bg = light if i % 2 else None
        rec = sample[i] if i < len(sample) else (None, None, None, None, None)
        bal = f"=D{r}-E{r}" if i == 0 else f"=F{r - 1}+D{r}-E{r}"
        sh.row(box(rec[0], fmt="date", align="center", bg=bg), box(rec[1], align="center", bg=bg), box(rec[2], bg=bg),
               box(rec[3] or None, fmt="int", bg=bg), box(rec[4] or None, fmt="int", bg=bg),
               box(bal, fmt="int", bold=True, bg="#F2F2F2"), box(bg=bg))
    r1 = r0 + 15
    sh.row(C("本期合計", bold=True, align="center", border="double", span=3),
           C(f"=SUM(D{r0}:D{r1})", fmt="int", bold=True, border="double"),
           C(f"=SUM(E{r0}:E{r1})", fmt="int", bold=True, border="double"),
           C(f"=F{r1}", fmt="int", bold=True, border="double"), C(border="double"))
    sh.row(C("應撥補金額（核定額度－期末餘額）", bold=True, align="end", span=5),
           C(f"=10000-F{r1 + 1}", fmt="int", bold=True, color="#C00000"))
    return d


# --------------------------------------------------------------------------
# 專案工作控管

@excel("專案工作控管", "專案進度表")
def project_schedule():
    a, bar, done = "#1F4E79", "#5B9BD5", "#70AD47"
    d = CalcDoc("專案進度表", accent=a, subject="專案甘特圖與進度追蹤", keywords=("專案", "進度", "甘特圖"))
    weeks = 12
    sh = d.sheet("進度表", [5.0, 2.0, 2.3, 2.3, 1.9, 1.7] + [0.75] * weeks, landscape=True)
    width = 6 + weeks
    title_rows(sh, "專案進度表", "專案名稱：〔　　　　〕　　專案經理：〔　　〕　　起始日：2024/03/04", a, width)
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("工作項目", "負責人", "開始日期", "結束日期", "工期(天)", "完成度")],
           *[head(f"W{i + 1}", a, size=8) for i in range(weeks)], h=0.8)
    tasks = [("1. 需求訪談與分析", "陳怡君", "2024-03-04", "2024-03-15", 1.0, 0, 2),
             ("2. 系統架構設計", "林志明", "2024-03-18", "2024-03-29", 1.0, 2, 4),
             ("3. 使用者介面設計", "黃淑芬", "2024-03-25", "2024-04-12", 0.8, 3, 6),
             ("4. 程式開發", "張家豪", "2024-04-01", "2024-05-10", 0.45, 4, 10),
             ("5. 整合測試", "李佩珊", "2024-05-06", "2024-05-17", 0, 9, 11),
             ("6. 使用者教育訓練", "王俊傑", "2024-05-13", "2024-05-17", 0, 10, 11),
             ("7. 上線與驗收", "陳怡君", "2024-05-20", "2024-05-24", 0, 11, 12)]
    r0 = len(sh.rows) + 1
    for i, (n, who, s, e, pct, w0, w1) in enumerate(tasks):
        r = r0 + i
        cells = [box(n), box(who, align="center"), box(s, fmt="date", align="center"),
                 box(e, fmt="date", align="center"), box(f"=D{r}-C{r}+1", fmt="int", align="center", bg="#F2F2F2"),
                 box(pct, fmt="pct", align="center")]
        ndone = round((w1 - w0) * pct)
        for wk in range(weeks):
            fill = None
            if w0 <= wk < w1:
                fill = done if wk < w0 + ndone else bar
            cells.append(C(None, bg=fill, border="all", line="0.5pt solid #D9D9D9"))
        sh.row(*cells, h=0.65)
    r1 = r0 + len(tasks) - 1
    sh.blank()
    sh.row(C("整體完成度（依工期加權）", bold=True, color=a),
           C(f"=SUMPRODUCT(E{r0}:E{r1};F{r0}:F{r1})/SUM(E{r0}:E{r1})", fmt="pct", bold=True, size=12), C(),
           C("圖例：", align="end"), C(None, bg=done, border="all"), C("已完成", color="#595959"),
           C(None, bg=bar, border="all"), C("預定", color="#595959", span=3))
    return d


@excel("專案工作控管", "工作分配表")
def work_allocation():
    a, light = "#7F6000", "#FFF2CC"
    d = CalcDoc("工作分配表", accent=a, subject="團隊每週工作分配與工時", keywords=("工作分配", "工時"))
    sh = d.sheet("本週分配", [2.6, 5.4, 1.7, 1.7, 1.7, 1.7, 1.7, 2.0, 2.0], landscape=True)
    title_rows(sh, "每週工作分配表", "週次：〇〇〇年第〇週（〇/〇～〇/〇）　　每人每週標準工時 40 小時", a, 9)
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("成員", "主要工作內容", "週一", "週二", "週三", "週四", "週五", "合計工時", "負荷")],
           h=0.8)
    people = [("陳怡君", "客戶需求訪談、撰寫規格書", [8, 8, 6, 8, 8]), ("林志明", "資料庫設計與效能調校", [8, 9, 9, 8, 6]),
              ("黃淑芬", "介面設計稿修正", [6, 8, 8, 4, 8]), ("張家豪", "後端 API 開發", [9, 9, 10, 9, 8]),
              ("李佩珊", "測試案例撰寫與執行", [8, 8, 8, 8, 4])]
    r0 = len(sh.rows) + 1
    for i, (n, job, hrs) in enumerate(people):
        r = r0 + i
        bg = light if i % 2 else None
        sh.row(box(n, align="center", bg=bg), box(job, bg=bg), *[box(h, fmt="int", align="center", bg=bg) for h in hrs],
               box(f"=SUM(C{r}:G{r})", fmt="int", bold=True, align="center", bg="#F2F2F2"),
               box(f'=IF(H{r}>40;"超時";IF(H{r}<32;"可支援";"正常"))', align="center", bg="#F2F2F2"), h=0.75)
    for i in range(3):
        r = r0 + len(people) + i
        sh.row(box(), box(), *[box(fmt="int", align="center") for _ in range(5)],
               box(f"=SUM(C{r}:G{r})", fmt="int", bold=True, align="center", bg="#F2F2F2"),
               box(f'=IF(H{r}=0;"";IF(H{r}>40;"超時";IF(H{r}<32;"可支援";"正常")))', align="center", bg="#F2F2F2"),
               h=0.75)
    r1 = r0 + len(people) + 2
    sh.row(C("每日合計", bold=True, align="center", border="double", span=2),
           *[C(f"=SUM({col(c)}{r0}:{col(c)}{r1})", fmt="int", bold=True, align="center", border="double")
             for c in range(3, 9)], C(border="double"))
    sh.blank()
    sh.row(C("負荷欄說明：合計超過 40 小時顯示「超時」，低於 32 小時顯示「可支援」。", color="#7F7F7F",
             italic=True, span=9))
    return d
